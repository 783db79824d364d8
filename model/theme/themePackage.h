// Unpacking a theme package: its entries, then each nested module archive back into the folder
// whose name it carries.
#pragma once

#include <string>

#include "model/utils/fileUtils.h"

// Unpacks the package into the folder (ending with '/'); every top-level file whose extension is
// not ".xml" is a nested module archive and becomes a folder of its own name. The limits bound the
// package and its nested archives together, counted as they are unpacked (in time linear in the
// number of entries). Once whole, every file and folder of the result is flushed to the disk, so
// that a rename may publish it. Stops at the first failure, which it returns; what was unpacked
// stays.
ZipResult unpackPackage(const std::string& packagePath, const std::string& folder, const UnzipLimits& limits);

// Turns the unpacked nested archive `folder` into the folder of that name: the file is renamed to
// archivePath (folder + ".zip"), extracted into folder + "/" and deleted. Fails when any step
// fails, also when something of the name archivePath exists already.
ZipResult expandNestedZip(const std::string& archivePath, const std::string& folder);
// The limits bound what `usage` held before together with this archive, which it adds to usage.
ZipResult expandNestedZip(const std::string& archivePath, const std::string& folder, const UnzipLimits& limits,
                          UnzipUsage& usage);
