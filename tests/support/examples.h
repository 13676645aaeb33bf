// What the bundled examples need besides their names.
#ifndef KAPLOR_TESTS_SUPPORT_EXAMPLES_H
#define KAPLOR_TESTS_SUPPORT_EXAMPLES_H

#include <string>
#include <vector>

namespace kaplor::testkit {

// The options the example NAME (NAME.SCN in examples/) is converted with.
inline std::vector<std::string> ExampleOptions(const std::string& name) {
  // Drawn in a UTF-8 editor.
  if (name == "CARD") return {"--utf8"};
  return {};
}

}  // namespace kaplor::testkit

#endif
