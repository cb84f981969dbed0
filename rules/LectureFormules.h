// Whether the notation reads formulas as expressions or keeps their text,
// set for the lifetime of the object, then restored.
#pragma once

#include "core/EntreesSorties.h"

namespace quorvin {

class LectureFormulesTemporaire {
public:
    explicit LectureFormulesTemporaire(bool expressions) : avant_(ChangerLectureExpressions(expressions)) {}
    ~LectureFormulesTemporaire() { ChangerLectureExpressions(avant_); }
    LectureFormulesTemporaire(const LectureFormulesTemporaire&) = delete;
    LectureFormulesTemporaire& operator=(const LectureFormulesTemporaire&) = delete;

private:
    bool avant_;
};

}  // namespace quorvin
