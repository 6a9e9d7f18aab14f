// The direction of the includes: a folder reaches only platform/ and the
// folders built before it, so no arrow points backwards as windows land.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The layers in their order of building; the sub-folders of a folder in
// theirs where one is stated. Folders of one group share a rank: they may
// include one another, and only what comes before the group.
const QList<QStringList> kCapas = {
    {"platform"},
    {"core/datos"},
    {"core/basico"},
    {"core/dialogos"},
    {"core/principal"},
    {"core/ajustes"},
    {"masters"},
    {"masters/comun"},
    {"masters/articulos", "masters/clientes", "masters/tecnicos", "masters/aparatos"},
    {"documents"},
    {"documents/numeracion"},
    {"documents/diseno"},
    {"documents/documento"},
    {"documents/almacen"},
    {"documents/impresion"},
    {"documents/tickets"},
    {"documents/ventana"},
    {"documents/localizador"},
    {"documents/agrupar"},
    {"workshop"},
    {"workshop/aparatos"},
    {"workshop/reparaciones"},
    {"workshop/agenda"},
    {"money"},
    {"money/caja"},
    {"money/recibos"},
    {"money/deudas"},
    {"money/informes"},
    {"reports"},
    {"reports/existencias"},
    {"reports/estadisticas"},
    {"reports/etiquetas"},
    {"reports/listados"},
    {"ribbon"},
    {"importer"},
    {"app"},
};

int capa(const QString& relativa);

// Folders of a program of their own (Vertula): they include only platform/
// and themselves, and only app/ includes them.
const QStringList kAparte = {"importer"};

bool dentroDe(const QString& relativa, const QString& carpeta) {
    return relativa == carpeta || relativa.startsWith(carpeta + u'/');
}

bool inclusionAparteMala(const QString& relativa, const QString& incluido) {
    for (const QString& aparte : kAparte) {
        if (dentroDe(relativa, aparte))
            return !dentroDe(incluido, aparte) && capa(incluido) > 0;
        if (dentroDe(incluido, aparte) && !dentroDe(relativa, QStringLiteral("app")))
            return true;
    }
    return false;
}

int capa(const QString& relativa) {
    int mejor = -1;
    qsizetype largo = -1;
    for (int i = 0; i < kCapas.size(); ++i) {
        for (const QString& c : kCapas.at(i)) {
            if ((relativa == c || relativa.startsWith(c + u'/')) && c.size() > largo) {
                mejor = i;
                largo = c.size();
            }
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
    QStringList cimas;
    for (const QStringList& grupo : kCapas)
        for (const QString& c : grupo)
            if (const QString cima = c.section(u'/', 0, 0); !cimas.contains(cima))
                cimas << cima;
    for (const QString& carpeta : cimas) {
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
                if (otra > propia || inclusionAparteMala(relativa, incluido))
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

    escribe(QStringLiteral("documents/almacen/bien.cpp"), "#include \"documents/documento/documento.h\"\n");
    escribe(QStringLiteral("masters/clientes/bien.cpp"), "#include \"masters/articulos/articulo.h\"\n");
    EXPECT_EQ(inclusionesHaciaAtras(raiz.path()), QStringList());

    escribe(QStringLiteral("core/datos/mal.cpp"), "#include \"core/principal/MDIPrinc.h\"\n");
    escribe(QStringLiteral("documents/documento/mal.h"), "#include \"documents/ventana/frmUniversal.h\"\n");
    escribe(QStringLiteral("masters/comun/mal.cpp"), "#include \"masters/tecnicos/tecnicos.h\"\n");
    escribe(QStringLiteral("platform/db/mal.h"), "  #  include \"masters/perfiles.h\"\n");
    escribe(QStringLiteral("importer/bien.cpp"), "#include \"importer/campos.h\"\n#include \"platform/db/base.h\"\n");
    escribe(QStringLiteral("importer/mal.cpp"), "#include \"core/datos/bases.h\"\n");
    escribe(QStringLiteral("ribbon/mal.cpp"), "#include \"importer/campos.h\"\n");
    QStringList malas = inclusionesHaciaAtras(raiz.path());
    malas.sort();
    EXPECT_EQ(malas, (QStringList{"core/datos/mal.cpp -> core/principal/MDIPrinc.h",
                                  "documents/documento/mal.h -> documents/ventana/frmUniversal.h",
                                  "importer/mal.cpp -> core/datos/bases.h",
                                  "masters/comun/mal.cpp -> masters/tecnicos/tecnicos.h",
                                  "platform/db/mal.h -> masters/perfiles.h",
                                  "ribbon/mal.cpp -> importer/campos.h"}));
}

}  // namespace
