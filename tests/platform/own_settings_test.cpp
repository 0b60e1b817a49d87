// The environment a test binary runs in once it has a home and settings of its own: both moved
// into its temporary folder, and the user's display still reachable where its cookie is found
// by the home (XAUTHORITY unset, the cookie in ~/.Xauthority), as on a developer's own desktop.
#include "support/own_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace tandril {
namespace {

// A variable as it was, or unset: put back when the case ends.
class KeptVariable {
public:
    explicit KeptVariable(const char* name) : m_name(name) {
        if (qEnvironmentVariableIsSet(name)) {
            m_value = qgetenv(name);
        }
    }
    ~KeptVariable() {
        if (m_value) {
            qputenv(m_name, *m_value);
        } else {
            qunsetenv(m_name);
        }
    }
    KeptVariable(const KeptVariable&) = delete;
    KeptVariable& operator=(const KeptVariable&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_value;
};

std::optional<QByteArray> variable(const char* name) {
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

TEST(OwnSettings, MovesHomeAndSettingsAndLeavesTheDisplaysCookieWhereXFindsIt) {
    const QByteArray elsewhere = "/elsewhere/.Xauthority";
    const struct Case {
        const char* name;
        bool cookieInHome;
        std::optional<QByteArray> given;
        bool cookieFromHome; // XAUTHORITY names the real home's cookie after
    } cases[] = {
        {"unset, a cookie in the home", true, std::nullopt, true},
        {"unset, no cookie in the home", false, std::nullopt, false},
        {"set", true, elsewhere, false},
        {"set empty", true, QByteArray(""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeptVariable home("HOME");
        const KeptVariable config("XDG_CONFIG_HOME");
        const KeptVariable xauthority("XAUTHORITY");
        QTemporaryDir realHome;
        ASSERT_TRUE(realHome.isValid());
        const QString cookie = QDir(realHome.path()).filePath(QStringLiteral(".Xauthority"));
        if (c.cookieInHome) {
            QFile file(cookie);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        qputenv("HOME", QFile::encodeName(realHome.path()));
        if (c.given) {
            qputenv("XAUTHORITY", *c.given);
        } else {
            qunsetenv("XAUTHORITY");
        }

        const test::OwnSettings settings;
        const QString ownHome = QFile::decodeName(qgetenv("HOME"));
        EXPECT_NE(ownHome, realHome.path());
        EXPECT_TRUE(QDir(ownHome).exists());
        EXPECT_EQ(QFile::decodeName(qgetenv("XDG_CONFIG_HOME")), settings.configFolder());
        EXPECT_TRUE(QDir(settings.configFolder()).exists());
        EXPECT_EQ(variable("XAUTHORITY"),
                  c.cookieFromHome ? std::optional(QFile::encodeName(cookie)) : c.given);
    }
}

} // namespace
} // namespace tandril
