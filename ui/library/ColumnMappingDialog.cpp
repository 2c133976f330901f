/*
 * Builds a modal dialog with a drop-down for each camera field, runs it, and turns the selections
 * into a mapping from field to heading text. Two local lambdas work on the same array of
 * drop-downs: one reads the mapping out of them, the other hands that mapping to the model's check
 * and sets the message and the OK button from the answer.
 */
#include "library/ColumnMappingDialog.h"

#include <array>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/QtText.h"
#include "library/LibraryCsv.h"

namespace tarvisk {

std::optional<CsvMapping> askColumnMapping(QWidget* parent,
                                           const std::vector<std::string>& headings,
                                           const CsvMapping& proposed) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ColumnMappingDialog"));
  dialog.setWindowTitle(QStringLiteral("Columns of the table"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* intro = new QLabel(
      QStringLiteral("Choose the column that holds each of a camera's values. The columns chosen "
                     "are remembered for the next table with the same headings."),
      &dialog);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* form = new QFormLayout;
  // Indexed by the field's numeric value, so each value in CsvFields must stay below
  // CsvFieldCount.
  std::array<QComboBox*, CsvFieldCount> columns{};
  for (const CsvFieldInfo& field : CsvFields) {
    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("CboColumn_") + toQString(field.key));
    choice->addItem(QStringLiteral("(none)"));
    for (const std::string& heading : headings) choice->addItem(toQString(heading));
    if (const auto found = proposed.find(field.field); found != proposed.end()) {
      // findText gives -1 for a proposed heading this table lacks; the field then starts at entry
      // 0, "(none)".
      choice->setCurrentIndex(std::max(0, choice->findText(toQString(found->second))));
    }
    columns[static_cast<std::size_t>(field.field)] = choice;
    form->addRow(toQString(field.label), choice);
  }
  layout->addLayout(form);
  auto* lacking = new QLabel(&dialog);
  lacking->setObjectName(QStringLiteral("LblMappingProblem"));
  lacking->setWordWrap(true);
  layout->addWidget(lacking);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  auto chosen = [&] {
    CsvMapping mapping;
    for (const CsvFieldInfo& field : CsvFields) {
      const QComboBox* choice = columns[static_cast<std::size_t>(field.field)];
      if (choice->currentIndex() > 0) {
        // Entry 0 is "(none)", so entry 3 stands for headings[2]. A field left at "(none)" gets no
        // key in the mapping at all.
        mapping[field.field] = headings[static_cast<std::size_t>(choice->currentIndex() - 1)];
      }
    }
    return mapping;
  };
  auto judge = [&] {
    const auto problem = mappingProblem(chosen());
    lacking->setText(problem ? toQString(*problem) : QString());
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!problem);
  };
  for (QComboBox* choice : columns) {
    QObject::connect(choice, &QComboBox::currentIndexChanged, &dialog, judge);
  }
  // The proposed selections were made before the signals were connected, so without this call OK
  // would start enabled even for an incomplete mapping.
  judge();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen();
}

}  // namespace tarvisk
