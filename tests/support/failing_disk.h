// A disk that fails under the engine: while one lives, every file SQLite opens goes through a
// thin layer over the system's own, and once told which database, every write and flush of it
// and of its journal fails with the engine's I/O error, as a broken or full disk would make
// them fail. Connections opened before it keep the system's layer.
#pragma once

#include <QString>

namespace tandril::test {

class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // From now on writes to this database file (and its journal) fail.
    void failWritesTo(const QString& path);
    void heal();
};

} // namespace tandril::test
