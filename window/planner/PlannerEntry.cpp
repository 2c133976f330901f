/*
 * Keeps a line edit to the characters of a short unsigned number. Key and paste hooks turn a comma
 * into a point, then judge the whole text that would result, not just the piece coming in.
 * refusal() is the one check behind them and behind setText() and enter(). Admitted text reaches
 * the box, whose Change hook renews text_ before it tells the listeners, so they read the new
 * value.
 */
#include "planner/PlannerEntry.h"

#include <algorithm>
#include <cstdint>

namespace tarvisk {

namespace {

constexpr char16_t FullWidthZero = u'\uFF10';
constexpr char16_t FullWidthNine = u'\uFF19';

// Plain ASCII digits only: a typed full-width digit is refused, while a pasted one has passed
// through plainForm() first.
bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool isSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0' || c == u'\u3000';
}

// A paste's full-width digits, comma, point and signs as their plain forms.
char16_t plainForm(char16_t c) {
  if (c >= FullWidthZero && c <= FullWidthNine)
    return static_cast<char16_t>(u'0' + c - FullWidthZero);
  switch (c) {
    case u'\uFF0C': return u',';
    case u'\uFF0E': return u'.';
    case u'\uFF0B': return u'+';
    case u'\uFF0D': return u'-';
    default: return c;
  }
}

// "1,500" reads as fifteen hundred in one locale and one and a half in another.
bool hasThousandsGroup(std::u16string_view text) {
  for (std::size_t comma = text.find(u','); comma != std::u16string_view::npos;
       comma = text.find(u',', comma + 1)) {
    std::size_t digits = 0;
    while (comma + 1 + digits < text.size() && isDigit(text[comma + 1 + digits])) ++digits;
    // Exactly three digits count as a group: "1,500" is caught, "2,85" and "1,5000" are not.
    if (digits == 3) return true;
  }
  return false;
}

}  // namespace

PlannerEntry::PlannerEntry(std::string name, std::string caption, EntryKind kind,
                           std::string_view signRefused)
    : CaptionedControl(std::move(name), std::move(caption)),
      kind_(kind),
      signRefused_(signRefused),
      box_(this->name()) {
  // The hooks capture this, which holds only because an entry can be neither copied nor moved.
  box_.KeyPress = [this](std::int16_t& code) { filterKey(code); };
  box_.PasteFilter = [this](std::u16string_view clip) { return filterPaste(clip); };
  box_.Change = [this] {
    // Only admitted text reaches the box, and that is plain ASCII.
    text_.assign(box_.text().begin(), box_.text().end());
    notify(Aspect::Text);
    if (Change) Change();
  };
}

std::optional<std::string_view> PlannerEntry::refusal(std::u16string_view text) const {
  // Signs are tested first so that they get their own message. Empty text and a lone point pass,
  // since a number is typed and deleted step by step; admitted text need not be a number yet.
  for (const char16_t c : text) {
    if (c == u'-' || c == u'+') return signRefused_;
    if (c == u'.' && kind_ == EntryKind::WholeNumber) return WholeNumberOnly;
    if (c != u'.' && !isDigit(c))
      return kind_ == EntryKind::WholeNumber ? WholeNumberOnly : DigitsAndOneMark;
  }
  if (std::count(text.begin(), text.end(), u'.') > 1) return OneDecimalMark;
  if (text.size() > MaxLength) return AtMostSevenCharacters;
  return std::nullopt;
}

bool PlannerEntry::admits(std::string_view text) const {
  return !refusal(widen(text));
}

bool PlannerEntry::setText(std::string_view text) {
  if (!admits(text)) return false;
  box_.setText(text);
  return true;
}

bool PlannerEntry::enter(std::string_view text) {
  if (!admits(text)) return false;
  box_.receiveEdit(widen(text), text.size());
  return true;
}

void PlannerEntry::filterKey(std::int16_t& code) {
  // Deleting needs no check: admitted text stays admissible when characters go.
  if (code == TextBox::Backspace) return;
  auto typed = static_cast<char16_t>(static_cast<std::uint16_t>(code));
  // Enter, Escape and the other control keys type nothing and need no word.
  if (typed < u' ' || typed == u'\u007F') {
    code = 0;
    return;
  }
  if (typed == u',') typed = u'.';
  // With ".5" selected in "1.5" a typed point gives "1." and passes; with nothing selected, at the
  // end, it gives "1.5." and is refused.
  if (const auto why = refusal(withSelectionReplaced(std::u16string_view(&typed, 1)))) {
    code = 0;
    refuse(*why);
    return;
  }
  code = static_cast<std::int16_t>(typed);
}

std::optional<std::u16string> PlannerEntry::filterPaste(std::u16string_view clip) {
  // Longer than any number the box takes with a word of why: no need to read it all.
  constexpr std::size_t LongestRead = 4 * MaxLength;
  std::size_t first = 0;
  std::size_t last = clip.size();
  while (first < last && isSpace(clip[first])) ++first;
  while (last > first && isSpace(clip[last - 1])) --last;
  std::u16string taken;
  // Can stop at 29 characters, one over LongestRead, and that extra one marks the clip as too
  // long.
  for (std::size_t i = first; i < last && taken.size() <= LongestRead; ++i)
    taken.push_back(plainForm(clip[i]));

  std::optional<std::string_view> why;
  if (taken.size() > LongestRead) {
    why = AtMostSevenCharacters;
  } else if (taken.empty()) {
    // Without this case a blank clip would pass refusal() and come back as an empty replacement
    // for the selection.
    why = NoNumberToPaste;
  } else if ((taken.find(u',') != std::u16string::npos &&
              taken.find(u'.') != std::u16string::npos) ||
             hasThousandsGroup(taken)) {
    why = NoThousandsSeparators;
  } else {
    // A comma still here is a decimal mark: "2,8" becomes "2.8", and "1,2,3" becomes "1.2.3",
    // which refusal() turns down.
    std::replace(taken.begin(), taken.end(), u',', u'.');
    why = refusal(withSelectionReplaced(taken));
  }
  if (!why) return taken;
  refuse(*why);
  return std::nullopt;
}

// The selection must lie within the text. With "2." selected in "12.5", inserting "0" gives "105".
std::u16string PlannerEntry::withSelectionReplaced(std::u16string_view insert) const {
  const std::u16string& text = box_.text();
  std::u16string result(text, 0, box_.selStart());
  result.append(insert).append(text, box_.selStart() + box_.selLength());
  return result;
}

void PlannerEntry::refuse(std::string_view why) {
  if (Refused) Refused(why);
}

}  // namespace tarvisk
