/*
 * Holds the camera and lens catalogue as constant rows and copies them into two global tables
 * indexed by slot. The rows are checked at compile time, so a bad slot number stops the build.
 * LoadCameraTable and LoadLensTable must run before findCamera and findLens, which search the
 * global tables and not the rows; until then a lookup gives null. The lookups return pointers into
 * the tables themselves.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace tarvisk {

// The upper bounds are the last valid slots, hence the + 1: 56 camera slots and 12 lens slots. The
// empty braces leave each record with empty texts and zero numbers, which is what unused slots
// keep after loading.
std::array<CameraSpec, CameraTableUpperBound + 1> CameraTable{};
std::array<LensSpec, LensTableUpperBound + 1> LensTable{};

namespace {

// A row carries its slot number explicitly, because the camera slots have gaps and a row's
// position in the list does not tell its slot: the fourth row goes to slot 4, not 3.
struct CameraRow {
  std::size_t slot;
  CameraSpec spec;
};

// Lenses use the same layout as cameras so that one compile-time check serves both lists.
struct LensRow {
  std::size_t slot;
  LensSpec spec;
};

// Fields in record order: Model, CameraType, SensorType, FMin, FMax, PixelsA, PixelsB, PixelsAB,
// IllumColor, IllumBW, IllumF, SensUp, ApertureWide, ApertureTele, MinObjDistance.
// Slots 3, 19, 30, 31, 35 and 50 hold no camera and stay empty records. The odd-looking values
// (753 pixels across, "0.45", 966 pixels down, an F1.6 rating beside an F1.8 lens) are meant.
// clang-format off
constexpr CameraRow CameraRows[] = {
    {0, {"KT-Z410", "BOX", 4, "3.8", "83.4", 752, 582, "0.44", "1.0", "0.06", "F1.6", "32x", "F1.6", "F3.0", "1.6"}},
    {1, {"KT-B610", "BOX", 3, "0", "0", 752, 582, "0.44", "0.6", "0.08", "F1.4", "32x", "-", "-", "-"}},
    {2, {"KT-B600", "BOX", 3, "0", "0", 752, 582, "0.44", "0.6", "0.08", "F1.4", "32x", "-", "-", "-"}},
    {4, {"KT-B610A", "BOX", 3, "0", "0", 752, 582, "0.44", "0.6", "0.08", "F1.4", "32x", "-", "-", "-"}},
    {5, {"KT-B210", "BOX", 3, "0", "0", 752, 582, "0.44", "0.8", "0.55", "F1.4", "-", "-", "-", "-"}},
    {6, {"KT-B200", "BOX", 3, "0", "0", 752, 582, "0.44", "1.0", "0.15", "F1.4", "-", "-", "-", "-"}},
    {7, {"KT-B715", "BOX", 3, "5.0", "40.0", 752, 582, "0.44", "0.65", "0.09", "F1.6", "32x", "F1.6", "F1.9", "1.2"}},
    {8, {"KT-B120", "BOX", 2, "0", "0", 752, 582, "0.44", "0.8", "-", "F1.4", "-", "-", "-", "-"}},
    {9, {"KT-B190", "BOX", 2, "0", "0", 752, 582, "0.44", "0.09", "0.008", "F1.4", "32x", "-", "-", "-"}},
    {10, {"KT-M100", "BOX", 3, "0", "0", 752, 582, "0.45", "0", "0.08", "F1.4", "-", "-", "-", "-"}},
    {11, {"KT-N900 full scan", "BOX", 3, "0", "0", 1296, 966, "1.25", "1.0", "0.06", "F1.4", "6x", "-", "-", "-"}},
    {12, {"KT-N900 partial scan", "BOX", 4, "0", "0", 960, 720, "0.69", "1.0", "0.06", "F1.4", "32x", "-", "-", "-"}},
    {13, {"KT-N110", "BOX", 3, "0", "0", 659, 494, "0.33", "1.5", "-", "F1.4", "16x", "-", "-", "-"}},
    {14, {"KT-N160", "BOX", 3, "0", "0", 753, 582, "0.44", "0.8", "0.10", "F1.4", "32x", "-", "-", "-"}},
    {15, {"KT-D610", "DOME", 3, "3.8", "8.0", 752, 582, "0.44", "0.6", "0.08", "F1.4", "32x", "F1.4", "F1.8", "1.2"}},
    {16, {"KT-D210", "DOME", 3, "3.8", "8.0", 752, 582, "0.44", "1.0", "-", "F1.4", "-", "F1.4", "F1.8", "1.2"}},
    {17, {"KT-D260", "DOME", 4, "2.8", "10.0", 752, 582, "0.44", "0.9", "0.65", "F1.3", "-", "F1.3", "F3.1", "1.2"}},
    {18, {"KT-D250", "DOME", 4, "2.8", "6.0", 752, 582, "0.44", "0.9", "0.65", "F1.4", "-", "F1.4", "F1.8", "1.2"}},
    {20, {"KT-D655S", "DOME", 3, "3.8", "8.0", 768, 494, "0.38", "0.6", "0.08", "F1.4", "32x", "F1.4", "F1.8", "1.2"}},
    {21, {"KT-D270", "DOME", 4, "2.8", "10.0", 659, 494, "0.33", "1.5", "-", "F1.3", "16x", "F1.3", "F3.1", "1.2"}},
    {22, {"KT-P870", "PTZ", 4, "3.8", "114.0", 752, 582, "0.44", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5"}},
    {23, {"KT-P860", "PTZ", 4, "3.8", "114.0", 752, 582, "0.44", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5"}},
    {24, {"KT-P850", "PTZ", 4, "3.8", "114.0", 752, 582, "0.44", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5"}},
    {25, {"KT-P650", "PTZ", 4, "3.8", "114.0", 752, 582, "0.44", "1.0", "-", "F1.6", "32x", "F1.6", "F3.0", "1.6"}},
    {26, {"KT-P120A", "PTZ", 4, "3.8", "83.4", 768, 494, "0.38", "0.7", "0.50", "F1.6", "32x", "F1.6", "F3.0", "1.6"}},
    {27, {"KT-P855", "PTZ", 4, "3.8", "114.0", 768, 494, "0.38", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5"}},
    {28, {"KT-P865", "PTZ", 4, "3.8", "114.0", 768, 494, "0.38", "0.5", "0.04", "F1.4", "32x", "F1.4", "F3.7", "1.5"}},
    {29, {"KT-P140", "PTZ", 4, "4.2", "42.0", 752, 582, "0.44", "1.0", "-", "F1.4", "4x", "F1.4", "F2.0", "1.2"}},
    {32, {"KT-D410", "DOME", 3, "2.8", "10.0", 1296, 976, "1.26", "1.5", "0.90", "F1.3", "16x", "F1.3", "F3.1", "1.2"}},
    {33, {"KT-N410", "BOX", 3, "0", "0", 1296, 976, "1.26", "1.5", "0.90", "F1.4", "16x", "-", "-", "-"}},
    {34, {"KT-D110", "DOME", 4, "2.5", "-", 752, 582, "0.44", "1.2", "0.90", "F2.0", "-", "F2.0", "-", "1.2"}},
    {36, {"KT-D280", "DOME", 4, "2.8", "10.0", 752, 582, "0.44", "0.9", "0.65", "F1.3", "-", "F1.3", "F3.1", "1.2"}},
    {37, {"KT-B720", "BOX", 3, "0", "0", 976, 582, "0.57", "0.1", "0.01", "F1.4", "32x", "-", "-", "-"}},
    {38, {"KT-N510", "BOX", 3, "0", "0", 1296, 976, "1.26", "1.0", "0.08", "F1.4", "16x", "-", "-", "-"}},
    {39, {"KT-D515S", "DOME", 3, "2.8", "8.0", 1296, 976, "1.26", "1.0", "0.08", "F1.2", "16x", "F1.2", "F1.8", "0.3"}},
    {40, {"KT-D720", "DOME", 3, "3.8", "8.0", 976, 582, "0.57", "0.1", "0.01", "F1.4", "32x", "F1.4", "F1.8", "1.2"}},
    {41, {"KT-Z420", "BOX", 4, "3.8", "83.4", 752, 582, "0.44", "0.6", "0.04", "F1.6", "32x", "F1.6", "F3.0", "1.6"}},
    {42, {"KT-B720L", "BOX", 3, "0", "0", 976, 582, "0.57", "0.1", "0.07", "F1.4", "32x", "-", "-", "-"}},
    {43, {"VM-D11", "DOME", 5, "2.0", "-", 656, 488, "0.32", "1.5", "-", "F2.0", "3x", "-", "-", "0.5"}},
    {44, {"VM-D15", "DOME", 3, "3.54", "-", 1280, 1024, "1.31", "0.3", "-", "F2.4", "7x", "-", "-", "0.5"}},
    {45, {"VM-P15", "PTZ", 3, "3.54", "-", 1280, 1024, "1.31", "0.3", "-", "F2.4", "7x", "-", "-", "0.5"}},
    {46, {"VM-P35", "PTZ", 3, "3.54", "-", 1280, 1024, "1.31", "0.3", "-", "F2.4", "7x", "-", "-", "0.5"}},
    {47, {"VM-P80", "PTZ", 4, "3.8", "79.8", 659, 494, "0.38", "2.0", "-", "F1.6", "22x", "F1.8", "F3.6", "1.0"}},
    {48, {"VM-P81", "PTZ", 4, "3.8", "79.8", 659, 494, "0.38", "2.0", "-", "F1.6", "22x", "F1.8", "F3.6", "1.0"}},
    {49, {"KT-S405", "BOX", 3, "0", "0", 1280, 960, "1.26", "0.3", "0.2", "F1.4", "16x", "-", "-", "-"}},
    {51, {"KT-D436", "DOME", 3, "2.8", "10.0", 1280, 960, "1.26", "0.3", "0.2", "F1.3", "16x", "F1.3", "F3.1", "0.3"}},
    {52, {"KT-D435", "DOME", 3, "2.8", "10.0", 1280, 960, "1.26", "0.3", "0.2", "F1.3", "16x", "F1.3", "F3.1", "0.3"}},
    {53, {"KT-S406", "BOX", 3, "0", "0", 1280, 960, "1.26", "0.3", "0.05", "F1.4", "16x", "-", "-", "-"}},
    {54, {"KT-S402", "BOX", 3, "0", "0", 1280, 960, "1.26", "0.2", "0.13", "F1.4", "16x", "-", "-", "-"}},
    {55, {"KT-D432", "DOME", 3, "2.8", "10.0", 1280, 960, "1.26", "0.2", "0.13", "F1.3", "16x", "F1.3", "F3.1", "0.3"}},
};
// clang-format on

// Fields in record order: Model, SensorType, FMin, FMax, ApertureWide, ApertureTele,
// MinObjDistance. The fixed focal lengths ("KT-FX") must stay in slots 0 to 2 and "KT-VZ32/6" in
// slot 4, because the camera selection relies on both.
// clang-format off
constexpr LensRow LensRows[] = {
    {0, {"KT-FX90", 3, "9.0", "9.0", "F1.2", "-", ""}},
    {1, {"KT-FX45", 3, "4.5", "4.5", "F1.2", "-", ""}},
    {2, {"KT-FX28", 3, "2.8", "2.8", "F1.3", "-", ""}},
    {3, {"KT-VZ31/8S", 3, "3.8", "8.0", "F1.4", "F1.8", "1.2"}},
    {4, {"KT-VZ32/6", 3, "2.8", "6.0", "F1.4", "F2.1", "1.2"}},
    {5, {"KT-VZ36/90", 3, "6.0", "90.0", "F1.6", "F2.6", "2.0"}},
    {6, {"KT-VZ35/40S", 3, "5.0", "40.0", "F1.6", "F1.9", "1.2"}},
    {7, {"KT-VZ31/8F", 3, "3.8", "8.0", "F1.4", "F1.8", "1.2"}},
    {8, {"KT-VZ28/51", 2, "8.5", "51.0", "F1.2", "F1.3", "1.0"}},
    {9, {"KT-VZ28/80", 2, "8.0", "80.0", "F1.4", "F1.7", "1.1"}},
    {10, {"KT-VZ26/12", 2, "6.0", "12.0", "F1.4", "F1.4", "0.3"}},
    {11, {"KT-VZ33/8", 3, "2.8", "8.0", "F0.95", "F1.7", "0.3"}},
};
// clang-format on

// A row written to a wrong or repeated slot would silently overwrite a camera or leave one out.
template <typename Row, std::size_t RowCount>
constexpr bool slotsAscendBelow(const Row (&rows)[RowCount], std::size_t slotCount) {
  // Strictly rising numbers rule out duplicates as well as disorder, and the bound keeps the
  // loaders from writing past the table.
  for (std::size_t i = 0; i < RowCount; ++i) {
    // The test i > 0 must come before the look at the previous row. Without it the first pass
    // would read in front of the array, which a constant expression does not allow.
    if (rows[i].slot >= slotCount || (i > 0 && rows[i].slot <= rows[i - 1].slot)) {
      return false;
    }
  }
  return true;
}

// The rising order alone would not notice a row that was dropped, because gaps are permitted for
// cameras. This count does: 50 rows and 6 empty slots make 56. Adding or removing a camera means
// changing the number here.
static_assert(std::size(CameraRows) == 50);
static_assert(slotsAscendBelow(CameraRows, CameraTableUpperBound + 1));
// For lenses the count equals the number of slots. Together with the rising order below, that
// forces row i into slot i, so no lens slot can be empty and inserting a lens in the middle would
// renumber those after it.
static_assert(std::size(LensRows) == LensTableUpperBound + 1);
static_assert(slotsAscendBelow(LensRows, LensTableUpperBound + 1));

}  // namespace

// Writes only the slots that have a row and leaves the others alone. Running it again stores the
// same values, so a repeat changes nothing in an already loaded table.
void LoadCameraTable() {
  for (const CameraRow& row : CameraRows) {
    // The texts in a record are views of string literals, which live as long as the program. The
    // copy therefore allocates nothing and cannot leave a text dangling.
    CameraTable[row.slot] = row.spec;
  }
}

// Independent of the camera table: the two loaders may run in either order.
void LoadLensTable() {
  for (const LensRow& row : LensRows) {
    LensTable[row.slot] = row.spec;
  }
}

namespace {

// One search for both tables, with the record type taken from the table's own element type. The
// tables are not const, so the pointer found is a mutable one; findCamera and findLens add the
// const through their return types.
template <typename Table>
auto* findModel(Table& table, std::string_view model) {
  using Record = typename Table::value_type;
  // Unused slots have an empty Model, so without this test an empty text would find slot 3 in the
  // loaded camera table. The cast is needed because each return of an auto function must have the
  // same type, and a bare nullptr has its own.
  if (model.empty()) return static_cast<Record*>(nullptr);
  // A linear search in slot order that compares the whole text, case included. The name in slot 11
  // cut off before "full scan" finds nothing, and of two equal names the lower slot would win.
  const auto found =
      std::find_if(table.begin(), table.end(), [&](const Record& r) { return r.Model == model; });
  // The end iterator must not be dereferenced, so a miss is turned into null first. A found
  // address stays valid for the life of the program, since a global array never moves its
  // elements.
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

// Callers must test the result for null before using it. The record is seen in place, not copied,
// so a later write to its slot shows through the pointer.
const CameraSpec* findCamera(std::string_view model) {
  return findModel(CameraTable, model);
}

const LensSpec* findLens(std::string_view model) {
  return findModel(LensTable, model);
}

}  // namespace tarvisk
