#pragma once
// In a sanitizer build the program a test starts writes its sanitizer
// reports to files named after a name the test chooses, where the test reads
// them; on the program's screen they would be lost. A report also makes the
// program end with a status no test expects. In other builds both do nothing.
#include <string>

namespace e2e {

// Shell exports that send the program's reports to the files of the name.
std::string sanitizerExports(const std::string& name);

// A test failure for every report written under the name.
void failOnSanitizerReports(const std::string& name);

}  // namespace e2e
