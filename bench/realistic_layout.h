// The lines of a realistic customer form: text, fields, pictures, symbols,
// tabs, a comment and embedded commands. Shared by the layout generator and
// the engine benchmark, so both measure the same layout.
#ifndef KAPLOR_BENCH_REALISTIC_LAYOUT_H
#define KAPLOR_BENCH_REALISTIC_LAYOUT_H

#include <string>
#include <vector>

namespace kaplor::bench {

inline std::vector<std::string> RealisticLines() {
  return {
      "* Customer screen",
      "[CLEAR]",
      "!a @!",
      "!m \"999,999.99\"",
      "                         CUSTOMER ENTRY AND MAINTENANCE SCREEN",
      "    ----------------------------------------------------------",
      "    Number:\t<mcustno!\"99999\"\tSince: <msince!\"99/99/99\"",
      "    Name:    <mname!a                 Phone: <mphone!\"(999) 999-9999\"",
      "    Street:  <mstreet                       Zip: <mzip!\"99999\"",
      "",
      "\tBalance: >mbal!m      Limit: >mlimit!m   Status: >iif(mbal>mlimit,\"OVER\",\"ok\")",
      "    Remarks: <mrem1",
      "             <mrem2",
      "[READ]",
  };
}

}  // namespace kaplor::bench

#endif
