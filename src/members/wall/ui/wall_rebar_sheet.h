/// The rebar pages of a wall's sheet "부재정보 ..": "단면설계" and, unless the buffer merges several rebar
/// objects, "상세설계"; the sheet reopens on the page and the page type shown last.
#pragma once

#include <QString>

namespace kestrane {

class COptionMainDlg;
class RbWall;

/// The folder of the rebar pages in the sheet's tree.
inline constexpr int kWallRebarFolder = 2;

/// Adds the folder "철근배근" and its pages on `buffer`, which the sheet's caller keeps, and sets the page
/// the sheet opens on.
void AddWallRebarPages(COptionMainDlg& sheet, RbWall& buffer);
/// After the sheet closed: which rebar page and page type it showed, for the next sheet.
void RememberWallRebarPage(const COptionMainDlg& sheet);

} // namespace kestrane
