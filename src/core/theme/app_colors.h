/*
 * Defines the app's palette in two forms. The first is inline C++ constants built from packed ARGB
 * values; the second is a QML singleton that exposes those colours, the light theme's roles and a
 * few shape metrics as properties. C++ code reads the namespace constants directly, and QML reads
 * the same names through the singleton registered as AppColors. Every property is CONSTANT and
 * bound straight to a member, so QML gets no change signals and reads whatever the members hold
 * once the object is built.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace solvanta {

// Named colours (the toolkit's standard colours of those names) and the light theme's roles.
namespace AppColors {
// The value is laid out as 0xAARRGGBB with alpha in the top byte, as QColor::fromRgba expects, so
// a top byte below FF would give a translucent colour.
inline QColor argb(quint32 value)
{
    return QColor::fromRgba(value);
}
// Inline variables give one shared instance across translation units. They are built during static
// initialisation, so static initialisers in other files cannot count on them being ready.
inline const QColor black = argb(0xFF000000);
inline const QColor white = argb(0xFFFFFFFF);
inline const QColor green = argb(0xFF4CAF50);
inline const QColor red = argb(0xFFF44336);
inline const QColor cyan = argb(0xFF00BCD4);
inline const QColor teal = argb(0xFF009688);
inline const QColor blue = argb(0xFF2196F3);
inline const QColor orange = argb(0xFFFF9800);
inline const QColor purple = argb(0xFFB467ED);
inline const QColor primary = argb(0xFF1145A4);
} // namespace AppColors

// Exposed to QML as a singleton under the element name AppColors, which matches the C++ namespace
// above.
class AppTheme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppColors)
    QML_SINGLETON
    Q_PROPERTY(QColor black MEMBER m_black CONSTANT)
    Q_PROPERTY(QColor white MEMBER m_white CONSTANT)
    Q_PROPERTY(QColor green MEMBER m_green CONSTANT)
    Q_PROPERTY(QColor red MEMBER m_red CONSTANT)
    Q_PROPERTY(QColor cyan MEMBER m_cyan CONSTANT)
    Q_PROPERTY(QColor teal MEMBER m_teal CONSTANT)
    Q_PROPERTY(QColor blue MEMBER m_blue CONSTANT)
    Q_PROPERTY(QColor orange MEMBER m_orange CONSTANT)
    Q_PROPERTY(QColor purple MEMBER m_purple CONSTANT)
    Q_PROPERTY(QColor primary MEMBER m_primary CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER m_primaryContainer CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER m_secondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER m_tertiary CONSTANT)
    Q_PROPERTY(QColor tertiaryContainer MEMBER m_tertiaryContainer CONSTANT)
    Q_PROPERTY(QColor appBar MEMBER m_appBar CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor background MEMBER m_background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor cardColor MEMBER m_card CONSTANT)
    Q_PROPERTY(QColor dividerColor MEMBER m_divider CONSTANT)
    Q_PROPERTY(QColor focusColor MEMBER m_focus CONSTANT)
    Q_PROPERTY(QColor fieldFill MEMBER m_fieldFill CONSTANT)
    Q_PROPERTY(QColor snackColor MEMBER m_snack CONSTANT)
    Q_PROPERTY(QColor snackBubbles MEMBER m_snackBubbles CONSTANT)
    Q_PROPERTY(QColor secondaryHeader MEMBER m_secondaryHeader CONSTANT)
    // Quiet status text, and its late (amber) form; both readable on white.
    Q_PROPERTY(QColor quietText MEMBER m_quietText CONSTANT)
    Q_PROPERTY(QColor lateText MEMBER m_lateText CONSTANT)
    Q_PROPERTY(int borderRadius MEMBER m_borderRadius CONSTANT)
    // The default box shadow: one shadow, black at 4 %, offset (0, 2), blur radius 10.
    Q_PROPERTY(QColor boxShadowColor MEMBER m_boxShadowColor CONSTANT)
    Q_PROPERTY(int boxShadowOffsetY MEMBER m_boxShadowOffsetY CONSTANT)
    Q_PROPERTY(int boxShadowBlur MEMBER m_boxShadowBlur CONSTANT)

public:
    explicit AppTheme(QObject *parent = nullptr);

private:
    // Only the three integers below have in-class defaults; a colour member left unset by the
    // constructor stays an invalid QColor.
    QColor m_black, m_white, m_green, m_red, m_cyan, m_teal, m_blue, m_orange, m_purple;
    QColor m_primary, m_primaryContainer, m_secondary, m_secondaryContainer, m_tertiary, m_tertiaryContainer, m_appBar,
        m_error, m_background, m_surface, m_card, m_divider, m_focus, m_fieldFill, m_snack, m_snackBubbles,
        m_secondaryHeader, m_quietText, m_lateText, m_boxShadowColor;
    int m_borderRadius = 10;
    int m_boxShadowOffsetY = 2;
    int m_boxShadowBlur = 10;
};

} // namespace solvanta
