// The parts of a DOS file name as the run driver completes it: a drive
// prefix, directories separated by '\' or '/', and a last component whose
// extension follows its first dot.
#ifndef KAPLOR_RUN_FILE_NAMES_H
#define KAPLOR_RUN_FILE_NAMES_H

#include <string_view>

#include "text/short_string.h"
#include "text/text_helpers.h"

namespace kaplor {

// Each name argument, and each completed name before opening, is cut so.
inline constexpr int kFileNameLength = 79;
inline ShortString CutFileName(const ShortString& name) { return LeftPart(name, kFileNameLength); }
inline bool IsCutByLimit(const ShortString& name) { return name.Size() > kFileNameLength; }

// name without its drive prefix, a letter and ':', if it has one. Opening
// a file and splitting a name use this rule; the header's bare name drops
// more (header.h), since it never opens anything.
std::string_view WithoutDrivePrefix(std::string_view name);

inline bool IsNameSeparator(char c) { return c == '\\' || c == '/'; }

struct FileNameParts {
  // Drive and directories, up to and including the last separator, or the
  // drive prefix alone when there is no separator.
  ShortString Directory;
  // The last component before its first dot.
  ShortString Base;
  // What follows that dot.
  ShortString Extension;
};

FileNameParts SplitFileName(const ShortString& name);

// A completed name as it is spelled on a file system that tells cases
// apart. written is the name as the user wrote it; its base takes the case
// of base_spelling letter for letter where that is given (the input's
// last component as on disk, for an output named after it); a default
// extension is lower case when that base has no upper-case letter, else
// upper case.
ShortString SpellFileName(const ShortString& written, std::string_view base_spelling,
                          bool default_extension);

}  // namespace kaplor

#endif
