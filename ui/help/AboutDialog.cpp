/*
 * Lays out the About window in its constructor: the parent's window icon, beside it a heading and
 * a selectable text from aboutLines, and a Close button below.
 */
#include "help/AboutDialog.h"

#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "common/QtText.h"
#include "help/ProgramInfo.h"

namespace tarvisk {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutTarvisk"));
  setWindowTitle(toQString(AboutCommand));
  setFont(QGuiApplication::font());
  setMinimumWidth(420);

  auto* icon = new QLabel(this);
  // The parent is used without a check, so it must not be null.
  icon->setPixmap(parent->windowIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);

  const std::vector<std::string> lines = aboutLines(qVersion());
  // The first line is the heading and the others the body; there must be at least one.
  auto* heading = new QLabel(toQString(lines.front()), this);
  heading->setObjectName(QStringLiteral("AboutHeading"));
  QFont headingFont = font();
  headingFont.setBold(true);
  // A 10 point font gives a heading of 12.5 points.
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
  heading->setFont(headingFont);

  QStringList body;
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) body << toQString(*line);
  auto* text = new QLabel(body.join(QStringLiteral("\n\n")), this);
  text->setObjectName(QStringLiteral("AboutText"));
  // As plain text, a "<" in a line is shown and not read as markup.
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so the button box reports it as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* content = new QHBoxLayout;
  content->addWidget(icon);
  auto* texts = new QVBoxLayout;
  texts->addWidget(heading);
  texts->addWidget(text, 1);
  content->addLayout(texts, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(content);
  layout->addWidget(buttons);
}

}  // namespace tarvisk
