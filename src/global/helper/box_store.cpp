/*
 * Keeps small text key-value boxes as compact JSON objects in one folder. BoxStore::init makes the
 * folder. openBox clears stale save copies, reads the file and moves an unreadable one aside. Each
 * Box then keeps its entries in memory and rewrites the whole file on every change through
 * QSaveFile, so the box file is replaced only after a complete write.
 */
#include "global/helper/box_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>

namespace solvanta {

Q_LOGGING_CATEGORY(lcBox, "solvanta.box")

namespace {
constexpr auto ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto ownerOnlyDir = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
} // namespace

std::optional<QString> Box::get(const QString &key) const
{
    auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return std::nullopt;
    return *it;
}

bool Box::put(const QString &key, const QString &value)
{
    return update({{key, value}});
}

bool Box::remove(const QString &key)
{
    return update({{key, std::nullopt}});
}

bool Box::update(std::initializer_list<Change> changes)
{
    // Works on a copy. m_entries changes only in write, after the commit, so after a failed write
    // the memory still matches the file.
    auto entries = m_entries;
    // Changes apply in order, so when two changes name one key, the last one wins.
    for (const auto &[key, value] : changes) {
        if (value)
            entries.insert(key, *value);
        else
            entries.remove(key);
    }
    return write(entries);
}

bool Box::write(const QHash<QString, QString> &entries)
{
    QJsonObject object;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        object.insert(it.key(), it.value());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        qCWarning(lcBox) << "cannot write box" << m_path << m_error;
        return false;
    }
    // The temporary file gets owner-only rights before any data is written to it.
    file.setPermissions(ownerOnlyFile);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        m_error = file.errorString();
        qCWarning(lcBox) << "cannot save box" << m_path << m_error;
        return false;
    }
    // Set again on the final path after the commit; the result is not checked.
    QFile::setPermissions(m_path, ownerOnlyFile);
    m_entries = entries;
    m_error.clear();
    return true;
}

void BoxStore::removeLeftovers(const QString &name) const
{
    // A save interrupted between naming its new file and renaming it over the box leaves that
    // file behind ("userBox.json.AbC123"); the box itself is whole, so the copy is dropped.
    // Matched by hand: a regular expression would load and compile the regex engine at every start.
    const QString prefix = name + QStringLiteral(".json.");
    const auto isLeftover = [&prefix](const QString &entry) {
        // For the box "userBox" the prefix is 13 characters, so only 19-character names whose last
        // six characters are ASCII letters or digits match.
        if (entry.size() != prefix.size() + 6 || !entry.startsWith(prefix))
            return false;
        return std::all_of(entry.cbegin() + prefix.size(), entry.cend(),
                           [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    };
    const QDir dir(m_directory);
    // Unfiltered: a name filter is a regular expression too.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (isLeftover(entry))
            QFile::remove(dir.filePath(entry));
    }
}

bool BoxStore::init()
{
    QDir dir(m_directory);
    // mkpath(".") creates the folder itself and any missing parents.
    if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
        qCWarning(lcBox) << "cannot create box folder" << m_directory;
        return false;
    }
    // Applied on every start, including to a folder that already existed.
    QFile::setPermissions(m_directory, ownerOnlyDir);
    return true;
}

std::shared_ptr<Box> BoxStore::openBox(const QString &name)
{
    const QString path = QDir(m_directory).filePath(name + QStringLiteral(".json"));
    removeLeftovers(name);
    QFile file(path);
    // A missing box opens empty; its file is first made by the first write.
    if (!file.exists())
        return std::make_shared<Box>(path, QHash<QString, QString>{});

    QHash<QString, QString> entries;
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        file.close();
        readable = document.isObject();
        const QJsonObject object = document.object();
        // Stops at the first value that is not a string, and the whole box is then treated as
        // unreadable.
        for (auto it = object.begin(); readable && it != object.end(); ++it) {
            readable = it.value().isString();
            entries.insert(it.key(), it.value().toString());
        }
    }
    if (!readable) {
        // Keep the unreadable file for inspection rather than overwriting it.
        const QString aside =
            QDir(m_directory)
                .filePath(QStringLiteral("%1.corrupt-%2")
                              .arg(name, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"))));
        // If the rename fails, the file stays at the box path and the box's next successful write
        // replaces it.
        if (!QFile::rename(path, aside))
            qCWarning(lcBox) << "cannot move unreadable box aside" << path;
        else
            qCWarning(lcBox) << "unreadable box moved to" << aside;
        // Emptied whether or not the move succeeded.
        entries.clear();
    }
    return std::make_shared<Box>(path, entries);
}

} // namespace solvanta
