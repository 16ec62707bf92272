// An authoring aid for level makers: appends text to a named file in the Resources folder of the app's
// data folder. Nothing in the game calls it.
#pragma once

#include <string>

namespace twelve::watersort {

class WriteText {
 public:
  // Appends `text` to <data folder>/Resources/<FileWritterName>.txt, making the folder and the file
  // when missing. The name must be a plain file name: an empty or absolute name, one holding a path
  // separator, ".." or a NUL, is refused with a log line and nothing is written. False on refusal or
  // on a failed write.
  static bool WriteTextFile(const std::string& text, const std::string& FileWritterName);
};

}  // namespace twelve::watersort
