/*
 * Imports the statically linked SolvantaPlugin so its QML module registers in the test program.
 */
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(SolvantaPlugin)
