#include "help/HelpWindow.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "common/QtText.h"
#include "common/WindowPlace.h"
#include "common/WindowRole.h"
#include "help/HelpDocument.h"
#include "help/HelpHtml.h"

namespace tarvisk {

namespace {

constexpr int SectionListWidth = 190;

// The block of the section's heading: the help's headings of the second level, by their text.
QTextBlock headingBlock(const QTextBrowser& text, const QString& title) {
  for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 2 && block.text() == title) return block;
  }
  return {};
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  const HelpDocument help = helpDocument();
  installWindowRoles();
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(toQString(help.title) + QStringLiteral(" Help"));
  // Not the calculator's fixed face, which it would inherit: the desktop's own.
  setFont(QGuiApplication::font());
  resize(QSize(680 + SectionListWidth, 760).boundedTo(screenRoom(*this)));

  // A caret the arrow keys move, so that a screen reader reads the help line by line.
  auto* text = new QTextBrowser(this);
  text->setObjectName(QStringLiteral("HelpText"));
  text->setAccessibleName(windowTitle());
  text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  text->setHtml(helpHtml(help));

  // The sections by name: choosing one puts the caret on its heading.
  auto* sections = new QListWidget(this);
  sections->setObjectName(QStringLiteral("LstHelpSections"));
  sections->setAccessibleName(QStringLiteral("Sections"));
  sections->setFixedWidth(SectionListWidth);
  for (const HelpSection& section : help.sections) sections->addItem(toQString(section.title));
  connect(sections, &QListWidget::currentTextChanged, text, [text](const QString& title) {
    const QTextBlock heading = headingBlock(*text, title);
    if (!heading.isValid()) return;
    text->setTextCursor(QTextCursor(heading));
    text->ensureCursorVisible();
  });
  // Enter on a section goes on to read it.
  connect(sections, &QListWidget::itemActivated, text,
          [text] { text->setFocus(Qt::OtherFocusReason); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(sections);
  layout->addWidget(text);
  setTabOrder(text, sections);
  keepWindowPlace(*this, QStringLiteral("help"));
  text->setFocus(Qt::OtherFocusReason);

  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* closeKey = new QShortcut(key, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  }
}

}  // namespace tarvisk
