#include "run/command_tail.h"

#include "text/char_class.h"
#include "text/text_helpers.h"

namespace kaplor {

ArgumentList SplitCommandTail(std::string_view text) {
  CommandTail tail;
  tail.Tail = text;
  ArgumentList list;
  ShortString token(kArgumentCapacity);
  while (NextToken(tail, list, token)) list.Items[list.Count++] = token;
  return list;
}

char NextTailChar(CommandTail& tail) {
  if (tail.Position >= Length(tail.Tail)) return '\0';
  ++tail.Position;
  return CharAt(tail.Tail, tail.Position);
}

bool NextToken(CommandTail& tail, const ArgumentList& list, ShortString& token) {
  if (list.Count >= kMaxArguments) return false;
  token.Clear();
  char c = NextTailChar(tail);
  while (IsWhite(c)) c = NextTailChar(tail);
  if (c == '"' || c == '\'') {
    const char quote = c;
    c = NextTailChar(tail);
    if (c == '\0') {
      // A quote that ends the tail is an argument of its own.
      AppendChar(token, quote);
    } else {
      // No escape: the next quote of the same kind closes, whatever follows.
      while (c != '\0' && c != quote) {
        if (Length(token) < kArgumentCapacity) AppendChar(token, c);
        c = NextTailChar(tail);
      }
    }
  } else {
    while (c != '\0' && !IsWhite(c)) {
      if (Length(token) < kArgumentCapacity) AppendChar(token, c);
      c = NextTailChar(tail);
    }
  }
  // An empty quoted argument ends the list.
  return !IsEmpty(token);
}

}  // namespace kaplor
