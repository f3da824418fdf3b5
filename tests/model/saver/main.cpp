// Saves a floor file over and over until it is killed: each round a floor whose members all carry the
// round's number in their names, so that a reader can tell whole files from mixed ones.
#include "model/floor_object.h"
#include "support/members/test_member.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    const QString path = arguments[1];
    const int members = arguments[2].toInt();
    kestrane::TestMemberKind kind;
    for (int round = 0;; ++round) {
        kestrane::FloorObject floor(nullptr, 1);
        for (int i = 0; i < members; ++i)
            floor.AddMember(std::make_unique<kestrane::QoTestMember>(QStringLiteral("R%1").arg(round),
                                                                     kestrane::UcPoint{i * 1.0, 0, 0}));
        if (!floor.SaveTo(path).IsOk())
            return 1;
        if (round == 0) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}
