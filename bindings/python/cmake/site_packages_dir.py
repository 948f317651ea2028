"""Prints where this interpreter looks for pure-Python packages, relative to
its prefix and with "/" separators: "lib/python3.11/site-packages".

Debian's interpreter puts packages installed under /usr/local into
"local/lib/python3.X/dist-packages"; an install prefix of /usr/local already
holds that "local/", so it is dropped.
"""
import os
import sys
import sysconfig

relative = os.path.relpath(sysconfig.get_path("purelib"), sys.prefix)
debian_local = "local" + os.sep
if relative.startswith(debian_local):
    relative = relative[len(debian_local):]
print(relative.replace(os.sep, "/"))
