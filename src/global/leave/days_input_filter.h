#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Lets only a decimal number into the days field: ASCII digits and at most one point. Any other
// edit is refused, so the days text always reads as a number (or holds none yet).
class DaysInputFilter : public QValidator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};

} // namespace solvanta
