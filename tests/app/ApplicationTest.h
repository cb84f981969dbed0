// What tests of the application layer share: the one QApplication of a test
// program, made on first use, and the layer's process-wide state put back as
// it is before start-up, so that tests do not depend on one another.
#pragma once

class QApplication;

namespace quorvin::test {

QApplication& ApplicationQt();

// Empty texts table, no directories, no chosen language, no names of
// files, default fonts.
void EtatDeDepart();

}  // namespace quorvin::test
