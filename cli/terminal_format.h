// The worksheet laid out in monospaced text for a person at a terminal: the
// chains as columns of right-aligned terms with their decimal points one
// above the other and a rule under each, then the multiplications and
// divisions one per line, and the answers apart, as a key after the sheets.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "sheet.h"

namespace tovak::cli {

// The widest line the layout aims for; chains wrap into further rows of
// columns rather than exceed it.
inline constexpr int kTerminalWidth = 80;

// The questions of one sheet, answers left blank.
std::string FormatTerminalSheet(const Sheet& sheet);
// The answers of one sheet.
std::string FormatTerminalKey(const Sheet& sheet);
// A piece of output; returns false to stop (the output failed).
using WritePiece = std::function<bool(std::string_view)>;

// Sheets one after another, then (with `key`) all their keys, handed to
// `write` piece by piece. False when `write` failed.
bool WriteTerminalDocument(std::span<const Sheet> sheets, bool key, const WritePiece& write);
std::string FormatTerminalDocument(std::span<const Sheet> sheets, bool key);

}  // namespace tovak::cli
