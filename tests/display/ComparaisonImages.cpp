/*
 * Compares a rendered image with the PNG kept under its name in the reference folder. With
 * QV_REGENERER_IMAGES set in the environment, the obtained image overwrites the reference and
 * nothing is compared. Otherwise both sides are converted to RGB32, so a difference in pixel
 * format alone never fails. On a mismatch the obtained image is written to the output folder, with
 * a difference image when the reference could be read, and a gtest failure names both files.
 */
#include "tests/display/ComparaisonImages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cstdlib>

namespace quorvin::test {

namespace {

std::string Chemin(const std::string& dossier, const std::string& nom) { return dossier + "/" + nom + ".png"; }

// Differing pixels in red over a pale copy of the expected image.
QImage Difference(const QImage& attendue, const QImage& obtenue) {
    // The canvas takes the larger of each dimension so that a size mismatch shows. A 10x8
    // reference against a 12x8 result gives 12x8, and columns 10 and 11 are all red because
    // valid() is false there for the reference.
    QImage d(std::max(attendue.width(), obtenue.width()), std::max(attendue.height(), obtenue.height()),
             QImage::Format_RGB32);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x) {
            const bool dansA = attendue.valid(x, y);
            const bool dansO = obtenue.valid(x, y);
            if (dansA && dansO && attendue.pixel(x, y) == obtenue.pixel(x, y)) {
                // Matching pixels are squeezed into the pale range 200..255: gray 0 becomes 200
                // and gray 255 stays 255. Red therefore stands out against any content.
                const int g = 200 + qGray(attendue.pixel(x, y)) * 55 / 255;
                d.setPixel(x, y, qRgb(g, g, g));
            } else {
                d.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    return d;
}

}  // namespace

void ComparerALImageDeReference(const QImage& obtenue, const std::string& dossierReference,
                                const std::string& dossierSortie, const std::string& nom) {
    const std::string attendue = Chemin(dossierReference, nom);
    if (std::getenv("QV_REGENERER_IMAGES") != nullptr) {
        if (!obtenue.save(QString::fromStdString(attendue), "PNG")) ADD_FAILURE() << "cannot write " << attendue;
        return;
    }
    const QImage reference = QImage(QString::fromStdString(attendue)).convertToFormat(QImage::Format_RGB32);
    if (reference == obtenue.convertToFormat(QImage::Format_RGB32)) return;
    QDir().mkpath(QString::fromStdString(dossierSortie));
    const std::string sortie = Chemin(dossierSortie, nom + "-obtenue");
    const std::string difference = Chemin(dossierSortie, nom + "-difference");
    obtenue.save(QString::fromStdString(sortie), "PNG");
    // A missing or unreadable reference loads as a null image, so no difference is drawn and the
    // message says there is no expected image.
    if (!reference.isNull()) Difference(reference, obtenue).save(QString::fromStdString(difference), "PNG");
    ADD_FAILURE() << (reference.isNull() ? "no expected image " + attendue
                                         : "the image differs from " + attendue + ", see " + difference)
                  << "; image obtained: " << sortie;
}

}  // namespace quorvin::test
