// Golden images: an image obtained compared pixel by pixel with the one kept
// under its name. A failing comparison writes the image obtained and a
// difference image (differing pixels in red over a pale copy of the expected
// one) into the test's output folder. QV_REGENERER_IMAGES=1 in the
// environment writes the expected images instead; look at every one before
// committing it.
#pragma once

#include <QImage>
#include <string>

namespace quorvin::test {

// Adds a test failure saying where to look when the images differ.
void ComparerALImageDeReference(const QImage& obtenue, const std::string& dossierReference,
                                const std::string& dossierSortie, const std::string& nom);

}  // namespace quorvin::test
