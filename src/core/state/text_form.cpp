/*
 * Turns a std::type_info into a short, readable type name for log texts.
 */
#include "core/state/text_form.h"

#include <QRegularExpression>

#if __has_include(<cxxabi.h>)
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace solvanta::state {

QString typeName(const std::type_info &info)
{
    QString name = QString::fromLatin1(info.name());
#if __has_include(<cxxabi.h>)
    int status = 0;
    char *demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled)
        name = QString::fromLatin1(demangled);
    std::free(demangled);
#endif
    // Strips every namespace prefix, so "solvanta::state::AsyncValue<QString>" becomes
    // "AsyncValue<QString>". The later removals drop the "class " and "struct " words that some
    // compilers put in type names.
    static const QRegularExpression qualifiers(QStringLiteral("(\\b[A-Za-z_][A-Za-z0-9_]*::)+"));
    name.remove(qualifiers);
    name.remove(QStringLiteral("class "));
    name.remove(QStringLiteral("struct "));
    return name;
}

} // namespace solvanta::state
