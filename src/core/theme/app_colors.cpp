/*
 * Fills the theme object with fixed colour values when it is constructed. Some come from named
 * AppColors constants, the others from 32-bit values passed to AppColors::argb, and the box shadow
 * from floating-point channels. Nothing in this file changes them afterwards.
 */
#include "core/theme/app_colors.h"

namespace solvanta {

// Each member is set once in the initializer list; the tertiary container and the app bar share
// one value, and the box shadow is black at 4% opacity.
AppTheme::AppTheme(QObject *parent)
    : QObject(parent),
      m_black(AppColors::black),
      m_white(AppColors::white),
      m_green(AppColors::green),
      m_red(AppColors::red),
      m_cyan(AppColors::cyan),
      m_teal(AppColors::teal),
      m_blue(AppColors::blue),
      m_orange(AppColors::orange),
      m_purple(AppColors::purple),
      m_primary(AppColors::primary),
      m_primaryContainer(AppColors::argb(0xFFACC7F6)),
      m_secondary(AppColors::argb(0xFFB61D1D)),
      m_secondaryContainer(AppColors::argb(0xFFEC9F9F)),
      m_tertiary(AppColors::argb(0xFF376BCA)),
      m_tertiaryContainer(AppColors::argb(0xFFCFDBF2)),
      m_appBar(AppColors::argb(0xFFCFDBF2)),
      m_error(AppColors::argb(0xFFB00020)),
      // Surfaces carry a light tint of the primary colour, the page background least.
      m_background(AppColors::argb(0xFFF8F9FD)),
      m_surface(AppColors::argb(0xFFF3F5FB)),
      m_card(AppColors::argb(0xFFFFFFFF)),
      m_divider(AppColors::argb(0x1F000000)),
      m_focus(AppColors::argb(0xFFE3EAF7)),
      m_fieldFill(AppColors::argb(0xFFEDF1F9)),
      m_snack(AppColors::argb(0xFFC72C41)),
      m_snackBubbles(AppColors::argb(0xFF801336)),
      m_secondaryHeader(AppColors::argb(0xFFF6DADA)),
      m_quietText(AppColors::argb(0xFF616161)),
      m_lateText(AppColors::argb(0xFF9A5B00)),
      m_boxShadowColor(QColor::fromRgbF(0, 0, 0, 0.04f))
{}

} // namespace solvanta
