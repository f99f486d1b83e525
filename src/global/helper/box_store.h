#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace solvanta {

// One box: a JSON file of text entries, written atomically and readable by its owner only.
class Box
{
public:
    Box(QString path, QHash<QString, QString> entries) : m_path(std::move(path)), m_entries(std::move(entries)) {}

    // An entry to write, or to remove when it holds no value.
    using Change = std::pair<QString, std::optional<QString>>;

    [[nodiscard]] std::optional<QString> get(const QString &key) const;
    bool put(const QString &key, const QString &value);
    bool remove(const QString &key);
    // All the changes in one write: the file holds either all of them or none.
    bool update(std::initializer_list<Change> changes);
    [[nodiscard]] const QString &path() const { return m_path; }
    // Why the last write failed, in the file system's words; empty after a write that succeeded.
    [[nodiscard]] const QString &errorString() const { return m_error; }

private:
    bool write(const QHash<QString, QString> &entries);

    QString m_path;
    QHash<QString, QString> m_entries;
    QString m_error;
};

// The device store of boxes, one folder of per-user application data.
class BoxStore
{
public:
    explicit BoxStore(QString directory) : m_directory(std::move(directory)) {}

    // Creates the folder (owner-only) if needed.
    bool init();
    // Opens a box; a file that cannot be read is moved aside and the box starts empty.
    std::shared_ptr<Box> openBox(const QString &name);
    [[nodiscard]] const QString &directory() const { return m_directory; }

private:
    void removeLeftovers(const QString &name) const;

    QString m_directory;
};

} // namespace solvanta
