#pragma once
// The default practice header table: section 1 becomes a one-page practice
// header and the table's configuration, colours and cells receive a grey title
// row over fifteen numbered rows of five columns.
namespace pf {

void SetFlexGridDefaults();

}  // namespace pf
