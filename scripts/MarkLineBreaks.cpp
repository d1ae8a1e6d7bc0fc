// Copies a help page with line break marks in its Japanese and Chinese
// text (see qolLineBreaks): the help viewer breaks lines only at white
// space, so without them such paragraphs run off the window. The build
// runs it over every page before the pages are zipped into the book.
//
// Usage: mark-line-breaks SOURCE TARGET
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/string.h>

#include "qol/qolLineBreaks.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mark-line-breaks SOURCE TARGET\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mark-line-breaks: can't read %s\n", argv[1]);
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const wxString page = wxString::FromUTF8(bytes.data(), bytes.size());
  if (page.empty() && !bytes.empty()) {
    std::fprintf(stderr, "mark-line-breaks: %s is not UTF-8\n", argv[1]);
    return 1;
  }
  // The buffer may point into the string: the string must outlive it.
  const wxString markedPage = qolLineBreaks::MarkCjkBreaks(page);
  const wxScopedCharBuffer marked = markedPage.utf8_str();
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(marked.data(), static_cast<std::streamsize>(marked.length()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "mark-line-breaks: can't write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
