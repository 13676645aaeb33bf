// The preview held against the real runtime: the generated code of each
// layout, built with the Harbour toolchain and run with every variable set
// to a string of its field's width, draws what the preview shows. Text
// cells are compared character for character, field cells by place and
// width (a template's literal characters too, and a GET's colour). Left
// out, as the preview does not claim them: the cells that embedded
// commands draw (found by running the layout with its screen lines
// emptied), and the rest of a row from a field whose value the test cannot
// make (an expression but a variable, an alias field or an array element).
//
// Each page of a layout runs on its own: the directives of the pages
// before it, then its lines. The toolchain is found as hbmk2 through
// KAPLOR_HBMK2 or on PATH; without it the test says so and is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "import/code_statement.h"
#include "import/screen_command.h"
#include "support/examples.h"
#include "support/layout_generator.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/toolchain.h"
#include "text/char_class.h"
#include "translate/engine_harness.h"
#include "translate/layout_checks.h"
#include "translate/screen_preview.h"

namespace kaplor {
namespace {

namespace fs = std::filesystem;

struct Layout {
  std::string name;
  std::string bytes;
  bool utf8 = false;
};

// The fields a translation draws, kept.
struct RecordedField {
  std::int64_t row;
  std::int64_t col;
  std::string name;
  std::int64_t width;
  // Its template holds Y or L, under which a string shows otherwise.
  bool logical = false;
};

class FieldRecorder final : public ScreenSink {
 public:
  explicit FieldRecorder(ColumnRule rule) : rule_(rule) {}
  void Text(std::int64_t, std::int64_t, std::string_view) override {}
  void Field(const ScreenField& field) override {
    fields.push_back({field.Row, field.Col, std::string(field.Name),
                      FieldWidth(field, rule_, nullptr),
                      field.HasPicture && field.Picture.find_first_of("YL") != std::string::npos});
  }
  void PageBreak() override {}
  std::vector<RecordedField> fields;

 private:
  ColumnRule rule_;
};

// Each item drawn, handed to two sinks.
class BothSinks final : public ScreenSink {
 public:
  BothSinks(ScreenSink& a, ScreenSink& b) : a_(a), b_(b) {}
  void Text(std::int64_t row, std::int64_t col, std::string_view text) override {
    a_.Text(row, col, text);
    b_.Text(row, col, text);
  }
  void Field(const ScreenField& field) override {
    a_.Field(field);
    b_.Field(field);
  }
  void PageBreak() override {
    a_.PageBreak();
    b_.PageBreak();
  }

 private:
  ScreenSink& a_;
  ScreenSink& b_;
};

// A screen of a layout as a layout of its own, and the same with its
// screen lines emptied: what its embedded commands alone draw.
struct PageLayout {
  std::string layout;
  std::string embedded_only;
};

// A page of a layout, and the screens it draws: one, or one more after
// each embedded command that clears the screen, which the preview does
// not run. Each screen keeps the rows of the page before it, empty.
struct Page {
  std::string layout;
  std::vector<PageLayout> screens;
};

// Where the engine begins a page: the preview's own signal.
class PageBreaks final : public ScreenSink {
 public:
  void Text(std::int64_t, std::int64_t, std::string_view) override {}
  void Field(const ScreenField&) override {}
  void PageBreak() override { ++count; }
  int count = 0;
};

std::vector<Page> SplitPages(std::string_view bytes, ColumnRule rule) {
  testkit::Engine engine;
  engine.state.Columns = rule;
  PageBreaks breaks;
  engine.state.Screen = &breaks;
  struct Line {
    std::string text;
    bool screen;
    bool directive;
    bool clears;
  };
  std::vector<std::vector<Line>> pages(1);
  MemoryInput input(bytes);
  ShortString line;
  while (input.ReadLine(line) == ReadResult::kLine) {
    const std::string text(line.View());
    // The line's part, by the command characters in force before it.
    const auto& chars = engine.state.CommandChars;
    const char first = text.empty() ? '\0' : text.front();
    const bool directive = first == chars[PictureChar] || first == chars[ChangeChar];
    const bool screen = !directive && first != chars[CommentChar] && first != chars[EmbedOpenChar];
    engine.state.Line = line.View();
    const int breaks_before = breaks.count;
    TranslateLine(engine.state, engine.state.Line.View(), input.LineLostText());
    if (breaks.count > breaks_before) {
      pages.emplace_back();
      continue;
    }
    const bool embedded = !directive && !screen && first == chars[EmbedOpenChar];
    const bool clears =
        embedded && ClearsTheScreen(text.substr(1, text.find(chars[EmbedCloseChar], 1) - 1));
    pages.back().push_back({text, screen, directive, clears});
  }
  std::vector<Page> result;
  // The directives of the pages before, and of the screens before.
  std::string before;
  for (const std::vector<Line>& lines : pages) {
    Page page{before, {}};
    for (const Line& l : lines) page.layout += l.text + "\r\n";
    std::string screen_before = before;
    PageLayout screen{before, before};
    for (const Line& l : lines) {
      if (l.clears) {
        page.screens.push_back(screen);
        screen = {screen_before, screen_before};
      }
      screen.layout += l.text + "\r\n";
      screen.embedded_only += (l.screen ? "" : l.text) + "\r\n";
      if (l.directive) {
        before += l.text + "\r\n";
        screen_before += l.text + "\r\n";
      } else if (l.screen) {
        screen_before += "\r\n";
      }
    }
    page.screens.push_back(screen);
    result.push_back(page);
  }
  return result;
}

// The elements an array counted through by ++i has: more than a page
// draws.
constexpr std::int64_t kCountedElements = 30;

// How a test program makes a field's value.
struct Values {
  std::map<std::string, std::int64_t> variables;
  std::map<std::string, std::int64_t> arrays;  // name: its largest subscript
  std::map<std::string, std::int64_t> element_widths;
  std::map<std::string, std::map<std::string, std::int64_t>> tables;
  std::set<std::string> words;  // the names in expressions, made "X"
  std::set<std::string> counters;  // subscripts, made 1
  std::set<std::string> taken;  // upper case, so that nothing is made twice
};

std::string Upper(std::string text) {
  for (char& c : text) c = UpCase(c);
  return text;
}

bool IsName(std::string_view text) { return IsPlainName(text) && !IsNil(text); }

// Whether the test can give field its width; notes what the program
// must make for it.
bool MakeValue(const RecordedField& field, Values& values) {
  const std::string& name = field.name;
  const std::size_t arrow = name.find("->");
  if (arrow != std::string::npos) {
    const std::string alias = Upper(name.substr(0, arrow));
    const std::string member = name.substr(arrow + 2);
    if (!IsName(member) || !IsName(alias) || alias == "FIELD" || alias == "_FIELD") return false;
    if (alias == "M" || alias == "MEMVAR") return MakeValue({0, 0, member, field.width}, values);
    auto& table = values.tables[alias];
    return table.emplace(Upper(member), field.width).first->second == field.width;
  }
  const std::size_t bracket = name.find('[');
  if (bracket != std::string::npos && name.back() == ']') {
    const std::string array = name.substr(0, bracket);
    const std::string index = name.substr(bracket + 1, name.size() - bracket - 2);
    // A counter: ++name or name++, from 1, within the first elements.
    std::string counter = index;
    if (counter.starts_with("++")) counter.erase(0, 2);
    if (counter.ends_with("++")) counter.erase(counter.size() - 2);
    const bool counted = counter != index && IsName(counter);
    // Indexed by a variable: made, its elements left out.
    if (IsName(array) && IsName(index)) {
      values.counters.insert(Upper(index));
      auto [at, fresh] = values.arrays.emplace(Upper(array), kCountedElements);
      at->second = std::max(at->second, kCountedElements);
      values.element_widths.emplace(Upper(array), field.width);
      return false;
    }
    if (!IsName(array) ||
        (!counted &&
         (index.empty() || index.size() > 2 ||
          index.find_first_not_of("0123456789") != std::string::npos || index == "0"))) {
      return false;
    }
    if (counted) values.counters.insert(Upper(counter));
    const std::int64_t size = counted ? kCountedElements : std::stoll(index);
    auto [at, fresh] = values.arrays.emplace(Upper(array), size);
    at->second = std::max(at->second, size);
    // All elements of an array the one width.
    auto [width, made] = values.element_widths.emplace(Upper(array), field.width);
    return width->second == field.width;
  }
  if (IsName(name)) {
    auto [at, fresh] = values.variables.emplace(Upper(name), field.width);
    return at->second == field.width;
  }
  // An expression: its names made, so that it runs; its width unknown.
  for (std::size_t i = 0; i < name.size();) {
    if (!IsIdentifierStart(name[i]) ||
        (i > 0 && (IsIdentifierChar(name[i - 1]) || name[i - 1] == '.' || name[i - 1] == ':' ||
                   name[i - 1] == '>'))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < name.size() && IsIdentifierChar(name[end])) ++end;
    if (end == name.size() || name[end] != '(') values.words.insert(Upper(name.substr(i, end - i)));
    i = end;
  }
  return false;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The statements that make the values, before the layout's code runs.
std::string MakeValues(Values& values) {
  std::string code;
  for (const auto& [name, width] : values.variables) {
    code += "   PRIVATE " + name + " := Replicate( \"X\", " + std::to_string(width) + " )\n";
    values.taken.insert(name);
  }
  for (const auto& [name, size] : values.arrays) {
    const std::int64_t width = values.element_widths[name];
    code += "   PRIVATE " + name + " := AFill( Array( " + std::to_string(size) +
            " ), Replicate( \"X\", " + std::to_string(width) + " ) )\n";
    values.taken.insert(name);
  }
  for (const std::string& counter : values.counters) {
    if (values.taken.insert(counter).second) code += "   PRIVATE " + counter + " := 1\n";
  }
  for (const std::string& word : values.words) {
    if (values.taken.insert(word).second) code += "   PRIVATE " + word + " := \"X\"\n";
  }
  for (const auto& [alias, fields] : values.tables) {
    std::string structure;
    std::string puts;
    for (const auto& [field, width] : fields) {
      if (!structure.empty()) structure += ", ";
      structure += "{ " + Quoted(field) + ", \"C\", " + std::to_string(width) + ", 0 }";
      puts += "   FieldPut( FieldPos( " + Quoted(field) + " ), Replicate( \"X\", " +
              std::to_string(width) + " ) )\n";
    }
    code += "   dbCreate( " + Quoted(alias) + ", { " + structure + " } )\n";
    code += "   USE " + alias + " ALIAS " + alias + " NEW EXCLUSIVE\n   dbAppend()\n" + puts;
  }
  return code;
}

// One page of one layout, as the test runs and compares it.
struct Job {
  std::string title;
  std::string code;
  std::string embedded_code;
  std::string values;
  // The preview, its cells with their kind: ' ' text, 'G' GET, 'S' SAY.
  std::vector<std::vector<std::pair<std::string, char>>> cells;
  // Rows left out from a column on.
  std::map<std::int64_t, std::int64_t> left_out;
  // Cells of a logical template's value: any character but a blank.
  std::set<std::pair<std::int64_t, std::int64_t>> logical;
  bool sets_colour = false;
};

// Reads the preview's terminal form back into cells.
std::vector<std::vector<std::pair<std::string, char>>> PreviewCells(const std::string& shown,
                                                                    ColumnRule rule) {
  std::vector<std::vector<std::pair<std::string, char>>> rows(1);
  char kind = ' ';
  for (std::size_t i = 0; i < shown.size();) {
    if (shown.compare(i, 4, "\x1b[7m") == 0 || shown.compare(i, 4, "\x1b[1m") == 0 ||
        shown.compare(i, 4, "\x1b[0m") == 0) {
      kind = shown[i + 2] == '7' ? 'G' : shown[i + 2] == '1' ? 'S' : ' ';
      i += 4;
      continue;
    }
    if (shown[i] == '\n') {
      rows.emplace_back();
      ++i;
      continue;
    }
    const std::size_t length =
        std::max<std::size_t>(BytesOfColumns(std::string_view(shown).substr(i), 1, rule), 1);
    rows.back().emplace_back(shown.substr(i, length), kind);
    i += length;
  }
  return rows;
}

std::string Utf8Of(unsigned code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// A saved screen's cells: each character and its colour.
std::vector<std::pair<std::string, unsigned char>> ScreenCells(const std::string& saved,
                                                               bool utf8) {
  std::vector<std::pair<std::string, unsigned char>> cells;
  const std::size_t size = utf8 ? 4 : 2;
  for (std::size_t i = 0; i + size <= saved.size(); i += size) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(saved[i + k]); };
    if (utf8) {
      cells.emplace_back(Utf8Of(byte(0) | (byte(1) << 8)), byte(2));
    } else {
      cells.emplace_back(std::string(1, saved[i]), byte(1));
    }
  }
  return cells;
}

Job MakeJob(const std::string& title, const PageLayout& page, bool utf8) {
  const ColumnRule rule = utf8 ? ColumnRule::kCharacters : ColumnRule::kBytes;
  Job job{title, {}, {}, {}, {}, {}, {}, false};
  testkit::Engine engine;
  engine.state.Columns = rule;
  StringSink shown;
  ScreenPreview preview(shown, rule, true);
  FieldRecorder fields(rule);
  BothSinks both(preview, fields);
  engine.state.Screen = &both;
  job.code = engine.TranslateBytes(page.layout);
  preview.Finish();
  job.cells = PreviewCells(shown.Text(), rule);
  testkit::Engine embedded;
  embedded.state.Columns = rule;
  job.embedded_code = embedded.TranslateBytes(page.embedded_only);
  // A name the layout's own code names: its value is the layout's.
  const std::string embedded_words = Upper(job.embedded_code);
  const auto named_by_code = [&](const std::string& name) {
    const std::string upper = Upper(name);
    for (std::size_t at = embedded_words.find(upper); at != std::string::npos;
         at = embedded_words.find(upper, at + 1)) {
      const std::size_t end = at + upper.size();
      if ((at == 0 || !IsIdentifierChar(embedded_words[at - 1])) &&
          (end == embedded_words.size() || !IsIdentifierChar(embedded_words[end]))) {
        return true;
      }
    }
    return false;
  };
  Values values;
  for (const RecordedField& field : fields.fields) {
    const std::size_t word_end = std::min(field.name.find_first_of("[-"), field.name.size());
    for (std::int64_t col = field.col; field.logical && col < field.col + field.width; ++col) {
      job.logical.emplace(field.row, col);
    }
    if (named_by_code(field.name.substr(0, word_end)) || !MakeValue(field, values)) {
      auto [at, fresh] = job.left_out.emplace(field.row, field.col);
      at->second = std::min(at->second, field.col);
    }
  }
  job.values = MakeValues(values);
  job.sets_colour = Upper(job.embedded_code).find("COLOR") != std::string::npos;
  return job;
}

// Runs the jobs in one program: each draws its page on a clear screen,
// READ and keys settled at once, then saves the screen; and the same for
// its embedded commands alone.
constexpr std::string_view kProgramHead =
    "#include \"inkey.ch\"\n"
    "#include \"hbgtinfo.ch\"\n"
    "#command READ => GetList := {}\n"
    "REQUEST HB_CODEPAGE_UTF8EX\n"
    "\n"
    "PROCEDURE Save( cFile )\n"
    "   hb_MemoWrit( cFile, SaveScreen( 0, 0, 24, 79 ) )\n"
    "RETURN\n"
    "\n"
    "FUNCTION Broke( e, cFile )\n"
    "   hb_MemoWrit( cFile + \".broke\", e:description + \" \" + e:operation )\n"
    "RETURN Break( e )\n"
    "\n";

std::string JobProcedure(const std::string& name, const std::string& values) {
  return "PROCEDURE " + name +
         "()\n"
         "   PRIVATE GetList := {}\n" +
         values +
         "   ErrorBlock( {| e | iif( e:canSubstitute, \"?\", iif( e:canDefault, .F., Broke( e, \"" +
         name + "\" ) ) ) } )\n" +
         "   hb_keyPut( { K_ESC, K_ESC, K_ESC, K_ESC } )\n"
         // What a job before may have set.
         "   SetColor( \"W/N,N/W,N/N,N/N,N/W\" )\n"
         "   SET INTENSITY ON\n"
         "   SET DELIMITERS OFF\n"
         "   CLEAR SCREEN\n"
         "   BEGIN SEQUENCE\n"
         "   #include \"" +
         name +
         ".prg\"\n"
         "   END SEQUENCE\n"
         "   hb_keyClear()\n"
         "   Save( \"" +
         name +
         ".bin\" )\n"
         "   dbCloseAll()\n"
         "RETURN\n\n";
}

struct Tally {
  int jobs = 0;
  long cells = 0;
  long field_cells = 0;
  long left_out = 0;
};

// Builds and runs the jobs, all counting bytes or all characters;
// mismatches as the test's failures.
void RunJobs(const std::string& hbmk2, const std::vector<Job>& jobs, bool utf8, Tally& tally) {
  if (jobs.empty()) return;
  testkit::TempDir dir;
  std::string program;
  std::string main = "PROCEDURE Main()\n   SetMode( 25, 80 )\n";
  if (utf8) main += "   hb_cdpSelect( \"UTF8EX\" )\n   hb_gtInfo( HB_GTI_COMPATBUFFER, .F. )\n";
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    const std::string page = "Page" + std::to_string(k);
    const std::string alone = "Alone" + std::to_string(k);
    dir.WriteFile(page + ".prg", jobs[k].code);
    dir.WriteFile(alone + ".prg", jobs[k].embedded_code);
    program += JobProcedure(page, jobs[k].values) + JobProcedure(alone, jobs[k].values);
    main += "   " + page + "()\n   " + alone + "()\n";
  }
  dir.WriteFile("main.prg", std::string(kProgramHead) + main + "RETURN\n\n" + program);
  const auto built =
      testkit::RunCommand(dir.Path(), {hbmk2, "-static", "-q", "-gtnul", "-w0", "main.prg"});
  ASSERT_EQ(built.status, 0) << built.console << built.errors;
  const auto ran = testkit::RunCommand(dir.Path(), {(dir / "main").string()});
  ASSERT_EQ(ran.status, 0) << ran.console << ran.errors;

  for (std::size_t k = 0; k < jobs.size(); ++k) {
    const Job& job = jobs[k];
    SCOPED_TRACE(job.title);
    const std::string page = "Page" + std::to_string(k);
    EXPECT_FALSE(dir.Exists(page + ".broke")) << dir.ReadFile(page + ".broke");
    const auto drawn = ScreenCells(dir.ReadFile(page + ".bin"), utf8);
    const auto alone = ScreenCells(dir.ReadFile("Alone" + std::to_string(k) + ".bin"), utf8);
    ASSERT_EQ(drawn.size(), 2000u);
    ASSERT_EQ(alone.size(), 2000u);
    ++tally.jobs;
    int shown_mismatches = 0;
    for (std::int64_t row = 0; row < 25; ++row) {
      for (std::int64_t col = 0; col < 80; ++col) {
        const auto& cell = drawn[static_cast<std::size_t>(row * 80 + col)];
        const auto& embedded = alone[static_cast<std::size_t>(row * 80 + col)];
        const auto out = job.left_out.find(row);
        if (embedded.first != " " || embedded.second != 0x07 ||
            (out != job.left_out.end() && col >= out->second)) {
          ++tally.left_out;
          continue;
        }
        std::pair<std::string, char> preview(" ", ' ');
        if (static_cast<std::size_t>(row) < job.cells.size() &&
            static_cast<std::size_t>(col) < job.cells[static_cast<std::size_t>(row)].size()) {
          preview = job.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        }
        ++tally.cells;
        bool same = true;
        if (preview.second == ' ') {
          same = cell.first == preview.first && (job.sets_colour || cell.second == 0x07);
        } else {
          ++tally.field_cells;
          const bool value = preview.first == (preview.second == 'G' ? "_" : "#");
          // A value cell shows the value's 'X'.
          const bool shows_value =
              job.logical.count({row, col}) > 0 ? cell.first != " " : cell.first == "X";
          same = (value ? shows_value : cell.first == preview.first) &&
                 (job.sets_colour || cell.second == (preview.second == 'G' ? 0x70 : 0x07));
        }
        if (!same && shown_mismatches++ < 5) {
          ADD_FAILURE() << "row " << row << ", column " << col << ": the runtime draws '"
                        << cell.first << "' (colour " << int(cell.second)
                        << "), the preview shows '" << preview.first << "' ("
                        << (preview.second == ' '   ? "text"
                            : preview.second == 'G' ? "GET"
                                                    : "SAY")
                        << ")\n"
                        << job.code;
        }
      }
    }
  }
}

// Each field of a generated layout named afresh, a variable of its own,
// and every fifth layout of two pages.
std::string WithVariables(std::string layout, unsigned seed) {
  std::string named;
  int fields = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    named += layout[i];
    if ((layout[i] == '<' || layout[i] == '>') && i + 1 < layout.size() && layout[i + 1] != ' ') {
      std::size_t end = i + 1;
      while (end < layout.size() && layout[end] != '!' && layout[end] != ' ' &&
             layout[end] != '\r' && layout[end] != '\t') {
        ++end;
      }
      named += "f" + std::to_string(++fields);
      i = end - 1;
    }
  }
  if (seed % 5 == 0)
    named += "\f\r\n[CLEAR]\r\n" + WithVariables(testkit::GenerateLayout(seed + 1000), 1);
  return named;
}

TEST(PreviewRuntime, ThePreviewIsWhatTheRuntimeDraws) {
  std::string why;
  const std::optional<std::string> hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;

  std::vector<Layout> layouts;
  for (const auto& entry : fs::directory_iterator(KAPLOR_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".SCN") continue;
    const std::string name = entry.path().stem().string();
    const auto options = testkit::ExampleOptions(name);
    layouts.push_back({"example " + name, testkit::ReadFileBytes(entry.path()),
                       std::find(options.begin(), options.end(), "--utf8") != options.end()});
  }
  // The golden inputs whose code compiles: the others are there for
  // their diagnostics.
  for (const char* golden : {"customer_form/in/cust.scn", "screen_text/in/order.scn"}) {
    layouts.push_back({std::string("golden ") + golden,
                       testkit::ReadFileBytes(fs::path(KAPLOR_GOLDEN_DIR) / golden)});
  }
  // The layouts the import makes of hand-written code: their kept lines
  // are embedded commands.
  for (const auto& entry :
       fs::directory_iterator(fs::path(KAPLOR_SOURCE_DIR) / "tests" / "import" / "programs")) {
    testkit::TempDir dir;
    dir.WriteFile("code.prg", testkit::ReadFileBytes(entry.path()));
    const auto imported = testkit::RunKaplor(dir.Path(), {"--import", "code", "screen.scn"});
    ASSERT_TRUE(imported.status == 0 || imported.status == 6) << imported.errors;
    layouts.push_back({"imported " + entry.path().filename().string(), dir.ReadFile("screen.scn")});
  }
  layouts.push_back(
      {"UTF-8 text and templates",
       "Grüße, Jürgen: <cname!\"@S12\"\r\n\r\n  Größe (€): <ngr!\"999.9 €\"  Ende\r\n", true});
  layouts.push_back({"fields drawn over text",
                     "Name: <cname!\"@S20\"Street: <cstreet\r\n>nsum!\"@S5\"after\r\n", false});
  for (unsigned seed = 1; seed <= 300; ++seed) {
    layouts.push_back(
        {"generated " + std::to_string(seed), WithVariables(testkit::GenerateLayout(seed), seed)});
  }

  std::vector<Job> byte_jobs;
  std::vector<Job> character_jobs;
  int screens = 0;
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const ColumnRule rule = layout.utf8 ? ColumnRule::kCharacters : ColumnRule::kBytes;
    // The program's preview, page by page, is the one in-process.
    testkit::TempDir dir;
    dir.WriteFile("screen.scn", layout.bytes);
    std::vector<std::string> arguments = {"--preview", "screen"};
    if (layout.utf8) arguments.insert(arguments.begin(), "--utf8");
    const auto run = testkit::RunKaplor(dir.Path(), arguments);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<Page> split = SplitPages(layout.bytes, rule);
    std::string joined;
    for (std::size_t p = 0; p < split.size(); ++p) {
      testkit::Engine engine;
      engine.state.Columns = rule;
      StringSink shown;
      ScreenPreview preview(shown, rule, false);
      engine.state.Screen = &preview;
      engine.TranslateBytes(split[p].layout);
      preview.Finish();
      joined += (p == 0 ? "" : "\f\n") + shown.Text();
      for (std::size_t s = 0; s < split[p].screens.size(); ++s) {
        const std::string title =
            layout.name + ", page " + std::to_string(p + 1) + ", screen " + std::to_string(s + 1);
        (layout.utf8 ? character_jobs : byte_jobs)
            .push_back(MakeJob(title, split[p].screens[s], layout.utf8));
        ++screens;
      }
    }
    EXPECT_EQ(run.console, joined);
  }
  Tally tally;
  RunJobs(*hbmk2, byte_jobs, false, tally);
  RunJobs(*hbmk2, character_jobs, true, tally);
  EXPECT_EQ(tally.jobs, screens);
  std::cout << "compared " << layouts.size() << " layouts, " << tally.jobs
            << " screens: " << tally.cells << " cells (" << tally.field_cells << " of fields), "
            << tally.left_out << " left out\n";
}

TEST(PreviewRuntime, AByteOrderMarkTakesNoCellOfTheFirstRow) {
  std::string why;
  const std::optional<std::string> hbmk2 = testkit::FindHbmk2(why);
  if (!hbmk2) GTEST_SKIP() << why;
  testkit::TempDir dir;
  // Saved by an editor that writes the mark and hides it.
  dir.WriteFile("bom.scn", "\xEF\xBB\xBFGröße: <cname\r\n");
  ASSERT_EQ(testkit::RunKaplor(dir.Path(), {"--utf8", "bom"}).status, 0);
  dir.WriteFile("main.prg",
                "#include \"hbgtinfo.ch\"\n"
                "REQUEST HB_CODEPAGE_UTF8EX\n"
                "PROCEDURE Main()\n"
                "   PRIVATE GetList := {}, cname := \"Bob\"\n"
                "   hb_cdpSelect( \"UTF8EX\" )\n"
                "   hb_gtInfo( HB_GTI_COMPATBUFFER, .F. )\n"
                "   SetMode( 25, 80 )\n"
                "   CLEAR SCREEN\n"
                "   #include \"bom.prg\"\n"
                "   hb_MemoWrit( \"row.bin\", SaveScreen( 0, 0, 0, 79 ) )\n"
                "RETURN\n");
  const auto built =
      testkit::RunCommand(dir.Path(), {*hbmk2, "-static", "-q", "-gtnul", "main.prg"});
  ASSERT_EQ(built.status, 0) << built.console << built.errors;
  ASSERT_EQ(testkit::RunCommand(dir.Path(), {(dir / "main").string()}).status, 0);
  std::string row;
  for (const auto& cell : ScreenCells(dir.ReadFile("row.bin"), true)) row += cell.first;
  // Where the editor shows it: the label from column 0, the GET at 7.
  EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), "Größe:  Bob");
}

}  // namespace
}  // namespace kaplor
