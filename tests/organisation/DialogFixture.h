#pragma once

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "platform/ui/CDialog.h"
#include "support/DialogOwner.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QSettings>

// The bytes of a record as it travels.
template <class Record> std::vector<std::uint8_t> Encoded(const Record& record)
{
    std::vector<std::uint8_t> bytes;
    wire::ByteWriter w(bytes);
    record.Encode(w);
    return bytes;
}

// A management dialog against the test server and its store, opened
// modeless by an owner that stands in for the main frame.
template <class Dialog> class DialogFixture : public PeerFixture {
public:
    DialogFixture()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.Path());
        store.Register(server);
    }
    ~DialogFixture() override { delete dlg; }

    Dialog* Open()
    {
        delete dlg;
        dlg = new Dialog;
        dlg->Create(&owner);
        dlg->show();
        return dlg;
    }
    template <class T> T* Item(int id) const { return dlg->template Control<T>(id); }
    void Click(int id) const { Item<QPushButton>(id)->click(); }
    std::size_t Sent(std::uint32_t command) const { return server.ReceivedFor(command).size(); }
    // Delivers the owner's posted events; true when the dialog reported its close and was deleted.
    bool ClosedWith(int code)
    {
        QCoreApplication::sendPostedEvents(&owner);
        return dlg.isNull() && owner.closeCodes == std::vector<int>{code};
    }
    static QString Text(const char* key) { return LoadUiText(key); }
    static QString Text(const char* key, long long a, long long b)
    {
        return FormatUiText(LoadUiText(key), {a, b});
    }

    TempFolder profile;
    peer::Store store;
    DialogOwner owner;
    QPointer<Dialog> dlg;
};
