/*
 * Keeps at most one Qt translator installed, in a function-local static: each call first removes
 * and deletes the previous one, then installs the qtbase catalog for CodeLangue() only when it
 * loads.
 */
#include "app/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/Codec.h"
#include "reglages/Textes.h"

namespace quorvin {

void ChargerTraductionsQt() {
    static QTranslator* installee = nullptr;
    if (installee != nullptr) {
        QCoreApplication::removeTranslator(installee);
        delete installee;
        installee = nullptr;
    }
    auto traduction = std::make_unique<QTranslator>();
    // On failure, the unique_ptr deletes the translator and none remains installed.
    if (!traduction->load(QStringLiteral("qtbase_") + VersQString(CodeLangue()),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    installee = traduction.release();
    QCoreApplication::installTranslator(installee);
}

}  // namespace quorvin
