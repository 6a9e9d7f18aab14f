// The direction of the includes: a folder reaches only platform/ and the
// folders built before it, so no arrow points backwards as windows land.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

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

// Calls `ve(file, included)` for every include of a project header in the
// .h and .cpp files below the folders `carpetas` of `raiz`, the file's path
// relative to `raiz`.
void recorreInclusiones(const QString& raiz, const QStringList& carpetas,
                        const std::function<void(const QString&, const QString&)>& ve) {
    static const QRegularExpression inclusion(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                              QRegularExpression::MultilineOption);
    const QDir base(raiz);
    for (const QString& carpeta : carpetas) {
        QDirIterator it(base.filePath(carpeta), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto m = inclusion.globalMatch(texto); m.hasNext();)
                ve(base.relativeFilePath(ruta), m.next().captured(1));
        }
    }
}

// The top folders of the layers.
QStringList cimas() {
    QStringList r;
    for (const QStringList& grupo : kCapas)
        for (const QString& c : grupo)
            if (const QString cima = c.section(u'/', 0, 0); !r.contains(cima))
                r << cima;
    return r;
}

// "file -> included" for every include of a project header that points to
// a later layer, below `raiz`.
QStringList inclusionesHaciaAtras(const QString& raiz) {
    QStringList malas;
    recorreInclusiones(raiz, cimas(), [&malas](const QString& relativa, const QString& incluido) {
        if (capa(incluido) > capa(relativa) || inclusionAparteMala(relativa, incluido))
            malas << relativa + QStringLiteral(" -> ") + incluido;
    });
    return malas;
}

// The item-by-item reader and writer of settings files serve the
// declarations' one reader and writer only: every other file reads and
// writes its settings through a declaration. Their own sources and their
// own test may include them too.
const QStringList kSoloDeLasDeclaraciones = {"platform/files/lector_ajustes.h", "platform/files/escritor_ajustes.h"};

bool puedeIncluirLectorAjustes(const QString& relativa) {
    const QFileInfo info(relativa);
    const QString nombre = info.fileName();
    if (info.path() == QStringLiteral("platform/files"))
        return (nombre.startsWith(QStringLiteral("declaracion_")) && nombre.endsWith(QStringLiteral(".cpp"))) ||
               nombre == QStringLiteral("lector_ajustes.cpp") || nombre == QStringLiteral("escritor_ajustes.cpp");
    return relativa == QStringLiteral("tests/platform/files_ajustes.cpp");
}

// "file -> included", sorted, for every include of those two headers by a
// file that may not, below `raiz` (the tests and benchmarks too).
QStringList inclusionesDelLectorAjustes(const QString& raiz) {
    QStringList malas;
    recorreInclusiones(raiz, cimas() + QStringList{"tests", "bench"},
                       [&malas](const QString& relativa, const QString& incluido) {
                           if (kSoloDeLasDeclaraciones.contains(incluido) && !puedeIncluirLectorAjustes(relativa))
                               malas << relativa + QStringLiteral(" -> ") + incluido;
                       });
    malas.sort();
    return malas;
}

// A file of a tree planted for a test.
void planta(const QString& raiz, const QString& ruta, const QByteArray& texto) {
    const QDir d(raiz);
    ASSERT_TRUE(d.mkpath(QFileInfo(d.filePath(ruta)).path()));
    QFile f(d.filePath(ruta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

TEST(DireccionIncludes, NingunaCarpetaIncluyeUnaPosterior) {
    const QStringList malas = inclusionesHaciaAtras(QStringLiteral(OSTREVANE_SOURCE_DIR));
    EXPECT_TRUE(malas.isEmpty()) << malas.join(u'\n').toStdString();
}

TEST(DireccionIncludes, UnaInclusionHaciaAtrasPlantadaSeDetecta) {
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    auto escribe = [&raiz](const QString& ruta, const QByteArray& texto) { planta(raiz.path(), ruta, texto); };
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

TEST(DireccionIncludes, ElLectorYElEscritorDeAjustesSoloLosUsanLasDeclaraciones) {
    const QStringList fuera = inclusionesDelLectorAjustes(QStringLiteral(OSTREVANE_SOURCE_DIR));
    EXPECT_TRUE(fuera.isEmpty()) << fuera.join(u'\n').toStdString();

    // A planted tree: the uses allowed pass, every other is found.
    QTemporaryDir raiz;
    ASSERT_TRUE(raiz.isValid());
    auto escribe = [&raiz](const QString& ruta, const QByteArray& texto) { planta(raiz.path(), ruta, texto); };
    const QByteArray lector = "#include \"platform/files/lector_ajustes.h\"\n";
    const QByteArray escritor = "#include \"platform/files/escritor_ajustes.h\"\n";
    escribe(QStringLiteral("platform/files/declaracion_ajustes.cpp"), lector);
    escribe(QStringLiteral("platform/files/declaracion_registros.cpp"), lector + escritor);
    escribe(QStringLiteral("platform/files/lector_ajustes.cpp"), lector);
    escribe(QStringLiteral("tests/platform/files_ajustes.cpp"), lector + escritor);
    escribe(QStringLiteral("core/datos/bien.cpp"), "#include \"platform/files/declaracion_ajustes.h\"\n");
    EXPECT_EQ(inclusionesDelLectorAjustes(raiz.path()), QStringList());

    escribe(QStringLiteral("platform/files/files.h"), lector);
    escribe(QStringLiteral("platform/files/declaracion_ajustes.h"), escritor);
    escribe(QStringLiteral("documents/tickets/mal.cpp"), "  #  include \"platform/files/escritor_ajustes.h\"\n");
    escribe(QStringLiteral("tests/core/mal_test.cpp"), lector);
    escribe(QStringLiteral("bench/mal.cpp"), lector);
    const QStringList esperadas = {
        "bench/mal.cpp -> platform/files/lector_ajustes.h",
        "documents/tickets/mal.cpp -> platform/files/escritor_ajustes.h",
        "platform/files/declaracion_ajustes.h -> platform/files/escritor_ajustes.h",
        "platform/files/files.h -> platform/files/lector_ajustes.h",
        "tests/core/mal_test.cpp -> platform/files/lector_ajustes.h",
    };
    EXPECT_EQ(inclusionesDelLectorAjustes(raiz.path()), esperadas);
}

}  // namespace
