#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "library/LibraryCsv.h"
#include "library/LibraryEditing.h"
#include "library/LibraryStore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace tarvisk {

inline constexpr std::string_view CamerasTitle = "Cameras";
inline constexpr std::string_view CamerasCommand = "Cameras…";

// The installer's camera library on the screen: its cameras and lenses as tables, the one chosen
// in boxes beside them, and the import and export of a maker's table. Each camera kept, removed or
// imported is written to the library's file at once (LibraryStore), so there is nothing to save
// and nothing to lose on closing. Every rule (what the boxes must hold, what a table's columns
// must give) is the model's; this binds it.
class CamerasWindow : public QWidget {
  Q_OBJECT

 public:
  CamerasWindow(LibraryStore& store, QWidget* parent);

  // A message; a test records it instead.
  std::function<void(const QString&)> tell;
  // A long list a person reads through (the rows an import refused); a test records it.
  std::function<void(const QString& heading, const QString& lines)> showList;
  // The files to import from and export to; empty: cancelled. A test answers without a dialog.
  std::function<QString()> askImportPath;
  std::function<QString()> askExportPath;
  // The columns of a table mapped to the camera's fields, starting from `proposed`; none:
  // cancelled. A test answers without the dialog.
  std::function<std::optional<CsvMapping>(const std::vector<std::string>& headings,
                                          const CsvMapping& proposed)>
      askMapping;

  // The table at `path` imported: its columns mapped, every refused row listed. False, with a
  // message, when it cannot be read or the mapping is cancelled.
  bool importFile(const QString& path);
  bool exportFile(const QString& path, CsvStyle style);

  // The camera the boxes hold, and the camera shown in them.
  CameraDraft draft() const;
  void showDraft(const CameraDraft& draft);
  // The boxes' camera into the library, in place of one of its model; false, with the problem
  // shown beside the boxes, when they make no camera.
  bool keepCamera();
  void removeCamera();
  void selectCamera(std::size_t row);

  LensDraft lensDraft() const;
  void showLensDraft(const LensDraft& draft);
  bool keepLens();
  void removeLens();

  // The library's file changed; the planner and the site follow.
  std::function<void()> libraryChanged;

 private:
  void showLibrary();
  void showLensChoices();
  void showArea();
  void save(CameraLibrary library);
  QWidget* buildCameraPage();
  QWidget* buildLensPage();

  LibraryStore& m_store;
  std::string m_toldCopy;
  QTableWidget* m_cameras;
  QLineEdit* m_model;
  QLineEdit* m_maker;
  QComboBox* m_form;
  QComboBox* m_format;
  QLineEdit* m_width;
  QLineEdit* m_height;
  QLabel* m_area;
  QLineEdit* m_across;
  QLineEdit* m_down;
  QComboBox* m_lensChoice;
  QLineEdit* m_focal;
  QComboBox* m_projection;  // the built-in lens's
  QComboBox* m_libraryLens;
  QLineEdit* m_angleH;
  QLineEdit* m_angleV;
  QLineEdit* m_angleD;
  QLabel* m_anglesCheck;
  QLabel* m_problem;
  QTableWidget* m_lenses;
  QLineEdit* m_lensModel;
  QLineEdit* m_lensMaker;
  QLineEdit* m_lensFocal;
  QComboBox* m_lensProjection;
  QLabel* m_lensProblem;
};

}  // namespace tarvisk
