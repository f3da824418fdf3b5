/// The drawing review box: a framed table with a title row, its column headings and a row for each step of
/// the review, its lower left corner at the origin.
#pragma once

namespace kestrane {

class UcEntList;

void DrawReviewBoxTemplate(UcEntList& list);

} // namespace kestrane
