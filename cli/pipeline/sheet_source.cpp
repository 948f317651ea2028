/*
 * Turns a sheet's index into a level and a seed, then has the library make that sheet. Both
 * constructors end in one list of groups, whose counts add up to the size of the set. Nothing
 * changes after construction, so Make depends on its index alone.
 */
#include "pipeline/sheet_source.h"

#include "pipeline/seeds.h"

namespace tovak::cli {
namespace {

std::vector<LevelSheetSource::Group> EqualGroups(const std::vector<int>& levels, int count_each) {
  std::vector<LevelSheetSource::Group> groups;
  groups.reserve(levels.size());
  for (int level : levels) groups.push_back({level, count_each});
  return groups;
}

}  // namespace

LevelSheetSource::LevelSheetSource(std::vector<Group> groups, uint32_t first_seed,
                                   SheetContent content)
    : groups_(std::move(groups)), first_seed_(first_seed), content_(content) {
  for (const Group& group : groups_) count_ += group.count;
}

LevelSheetSource::LevelSheetSource(const std::vector<int>& levels, uint32_t first_seed,
                                   int count_each, SheetContent content)
    : LevelSheetSource(EqualGroups(levels, count_each), first_seed, content) {}

int LevelSheetSource::LevelAt(int index) const {
  // With groups of 2 at level 3 and 1 at level 5, index 2 passes the first group, becomes 0 and
  // finds level 5.
  for (const Group& group : groups_) {
    if (index < group.count) return group.level;
    index -= group.count;
  }
  // An index past the end takes the last level.
  return groups_.empty() ? 1 : groups_.back().level;
}

MadeSheet LevelSheetSource::Make(int index) const {
  const uint32_t seed = SeedAt(first_seed_, index);  // never 0, which would mean the clock
  if (content_ == SheetContent::kLibraryText) return tovak::encode(LevelAt(index), seed);
  return tovak::generate(LevelAt(index), seed);
}

}  // namespace tovak::cli
