#pragma once

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "support/DialogOwner.h"
#include "support/ModalAnswers.h"
#include "support/TestDirs.h"

#include <QSettings>

#include <initializer_list>

// A modal picker against the test server and its store, run by an owner
// that stands in for the main frame.
class PickerFixture : public PeerFixture {
public:
    struct Dept {
        const char* code;
        int level;
        const char* parent;
        const char* name;
    };

    PickerFixture()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.Path());
        store.Register(server);
    }

    static kov_protocol::wkDepartment Department(const Dept& d)
    {
        kov_protocol::wkDepartment r;
        r.dept_code = d.code;
        r.level = d.level;
        r.parent_code = d.parent;
        r.dept_name = d.name;
        return r;
    }
    void AddDepartments(std::initializer_list<Dept> depts)
    {
        for (const Dept& d : depts)
            store.AddDepartment(Department(d));
    }

    TempFolder profile;
    peer::Store store;
    DialogOwner owner;
};
