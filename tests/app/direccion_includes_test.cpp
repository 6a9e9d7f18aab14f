// The direction of the includes: a folder reaches only platform/ and the
// folders built before it, so no arrow points backwards as windows land.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The layers in their order of building; core's sub-folders in theirs.
const QStringList kCapas = {"platform",       "core/datos",    "core/basico", "core/dialogos",
                            "core/principal", "core/ajustes",  "masters",     "documents",
                            "workshop",       "money",         "reports",     "ribbon",
                            "app"};

int capa(const QString& relativa) {
    int mejor = -1, largo = -1;
    for (int i = 0; i < kCapas.size(); ++i) {
        const QString& c = kCapas.at(i);
        if ((relativa == c || relativa.startsWith(c + u'/')) && c.size() > largo) {
            mejor = i;
            largo = int(c.size());
        }
    }
    return mejor;
}

// "file -> included" for every include of a project header that points to
// a later layer, below `raiz`.
QStringList inclusionesHaciaAtras(const QString& raiz) {
    static const QRegularExpression inclusion(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                              QRegularExpression::MultilineOption);
    QStringList malas;
    const QDir base(raiz);
    for (const QString& carpeta : kCapas) {
        QDirIterator it(base.filePath(carpeta), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            const QString relativa = base.relativeFilePath(ruta);
            const int propia = capa(relativa);
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto m = inclusion.globalMatch(texto); m.hasNext();) {
                const QString incluido = m.next().captured(1);
                const int otra = capa(incluido);
                if (otra > propia)
                    malas << relativa + QStringLiteral(" -> ") + incluido;
            }
        }
    }
    return malas;
}

TEST(DireccionIncludes, NingunaCarpetaIncluyeUnaPosterior) {
    const QStringList malas = inclusionesHaciaAtras(QStringLiteral(OSTREVANE_SOURCE_DIR));
    EXPECT_TRUE(malas.isEmpty()) << malas.join(u'\n').toStdString();
}

TEST(DireccionIncludes, UnaInclusionHaciaAtrasPlantadaSeDetecta) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    const QDir d(raiz.path());
    auto escribe = [&](const QString& ruta, const QByteArray& texto) {
        ASSERT_TRUE(d.mkpath(QFileInfo(d.filePath(ruta)).path()));
        QFile f(d.filePath(ruta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    escribe(QStringLiteral("core/basico/bien.cpp"), "#include \"core/datos/bases.h\"\n#include \"platform/db/base.h\"\n");
    escribe(QStringLiteral("masters/bien.cpp"), "#include \"core/ajustes/conf_gral.h\"\n#include <QString>\n");
    EXPECT_EQ(inclusionesHaciaAtras(raiz.path()), QStringList());

    escribe(QStringLiteral("core/datos/mal.cpp"), "#include \"core/principal/MDIPrinc.h\"\n");
    escribe(QStringLiteral("platform/db/mal.h"), "  #  include \"masters/perfiles.h\"\n");
    QStringList malas = inclusionesHaciaAtras(raiz.path());
    malas.sort();
    EXPECT_EQ(malas, (QStringList{"core/datos/mal.cpp -> core/principal/MDIPrinc.h",
                                  "platform/db/mal.h -> masters/perfiles.h"}));
}

}  // namespace
