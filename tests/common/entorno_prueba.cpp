#include "tests/common/entorno_prueba.h"

#include "platform/db/comprobacion_fondo.h"
#include "platform/ui/dialogos_guion.h"
#include "platform/ui/reinicios.h"
#include "platform/ui/ventanas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace entorno {

namespace {
std::unique_ptr<QTemporaryDir> g_carpeta;
QString g_anterior;
// What the program writes to the system's temporary folder during a test
// (the workbook an export hands to the spreadsheet program) goes to one of
// the test's own, gone with it: no run leaves files behind.
std::unique_ptr<QTemporaryDir> g_temporal;
std::optional<QByteArray> g_tmpdirAnterior;
}  // namespace

namespace {
QByteArray& plataformaPedida() {
    static QByteArray p = QByteArrayLiteral("offscreen");
    return p;
}
}  // namespace

bool pidePlataforma(const QByteArray& plataforma) {
    plataformaPedida() = plataforma;
    return true;
}
QByteArray plataforma() { return plataformaPedida(); }

QString carpetaPrueba() { return g_carpeta ? g_carpeta->path() : QString(); }

QString ruta(const QString& nombre) { return QDir(carpetaPrueba()).filePath(nombre); }

void escribe(const QString& nombre, const QByteArray& contenido) {
    QFile f(ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nombre.toStdString();
    ASSERT_EQ(f.write(contenido), contenido.size()) << nombre.toStdString();
}

QByteArray lee(const QString& nombre) {
    QFile f(ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool esperaHasta(const std::function<bool()>& hecho, int limiteMs) {
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho()) {
        if (reloj.elapsed() > limiteMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

ui::DialogosGuion& dialogos() {
    ui::DialogosGuion* g = ui::guion();
    if (!g) {
        ui::instalaDialogos(std::make_unique<ui::DialogosGuion>());
        g = ui::guion();
    }
    return *g;
}

QString fuente(const QString& relativa) {
#ifdef OSTREVANE_SOURCE_DIR
    return QDir(QStringLiteral(OSTREVANE_SOURCE_DIR)).filePath(relativa);
#else
    return relativa;
#endif
}

// The templates of this build of this program: beside it, named after its
// build time and size, so that a rebuilt program (another schema) never
// takes the files of the one before.
QString carpetaPlantillas() {
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    return QDir(programa.absolutePath())
        .filePath(QStringLiteral("plantillas/") + programa.fileName() + u'-' +
                  QString::number(programa.lastModified().toMSecsSinceEpoch()) + u'-' +
                  QString::number(programa.size()));
}

namespace {

// Earlier builds' templates of this program are no use to anyone.
void borraPlantillasAntiguas(const QString& actual) {
    const QFileInfo info(actual);
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + u'-';
    for (const QFileInfo& otra : info.dir().entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (otra.fileName().startsWith(programa) && otra.fileName() != info.fileName())
            QDir(otra.absoluteFilePath()).removeRecursively();
}

using Huellas = QHash<QString, QPair<qint64, qint64>>;

// Size and time of change of every file of the test's folder.
Huellas huellas() {
    Huellas h;
    for (const QFileInfo& f : QDir(carpetaPrueba()).entryInfoList(QDir::Files | QDir::Hidden))
        h.insert(f.fileName(), {f.size(), f.lastModified().toMSecsSinceEpoch()});
    return h;
}

bool copiaFicheros(const QString& desde, const QString& hasta, const QStringList& nombres) {
    const QDir origen(desde);
    for (const QString& f : nombres) {
        const QString destino = QDir(hasta).filePath(f);
        QFile::remove(destino);
        if (!QFile::copy(origen.filePath(f), destino))
            return false;
    }
    return true;
}

}  // namespace

bool plantilla(const QString& nombre, const std::function<void()>& hacer) {
    if (!qEnvironmentVariableIsEmpty("OSTREVANE_SIN_PLANTILLAS")) {
        hacer();
        return !::testing::Test::HasFatalFailure();
    }
    const QString raiz = carpetaPlantillas();
    const QString hecha = QDir(raiz).filePath(nombre);
    if (QFileInfo(hecha).isDir())
        return copiaFicheros(hecha, carpetaPrueba(), QDir(hecha).entryList(QDir::Files | QDir::Hidden));

    // Only what `hacer` made or changed is kept: files a test put in its
    // folder beforehand are its own.
    const Huellas antes = huellas();
    hacer();
    if (::testing::Test::HasFatalFailure())
        return false;
    // Made under a name of its own and renamed whole: a test of another
    // process sees the template complete or not at all. Of two made at
    // once, the first rename wins and the other is dropped.
    if (!QDir().mkpath(raiz))
        return true;  // no cache: this test has its files all the same
    borraPlantillasAntiguas(raiz);
    QTemporaryDir borrador(QDir(raiz).filePath(nombre + QStringLiteral(".XXXXXX")));
    QStringList hechos;
    const Huellas despues = huellas();
    for (auto f = despues.cbegin(); f != despues.cend(); ++f)
        if (antes.value(f.key(), qMakePair(qint64(-1), qint64(-1))) != f.value())
            hechos << f.key();
    if (borrador.isValid() && copiaFicheros(carpetaPrueba(), borrador.path(), hechos) &&
        QDir().rename(borrador.path(), hecha))
        borrador.setAutoRemove(false);
    return true;
}

void empiezaPrueba() {
    g_anterior = QDir::currentPath();
    g_carpeta = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("ostrevane-prueba-XXXXXX")));
    QDir::setCurrent(g_carpeta->path());
    g_tmpdirAnterior = qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    g_temporal = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("ostrevane-temporal-XXXXXX")));
    qputenv("TMPDIR", QFile::encodeName(g_temporal->path()));
    dialogos().reinicia();
    ui::reiniciaEstados();
}

void terminaPrueba() {
    // A start's check of the pages still reading this folder: waited for,
    // its verdict never heard by the next test.
    db::olvidaComprobacion();
    ui::fijaAntesDeDialogos(nullptr);
    ui::destruyeTodas();
    ui::DialogosGuion& d = dialogos();
    // An unanswered question or a prepared answer nobody asked for means the
    // code did not do what the test expected.
    EXPECT_EQ(d.sinRespuesta(), 0) << "a dialog was shown with no scripted answer: "
                                   << d.textos().join(" | ").toStdString();
    EXPECT_EQ(d.pendientes(), 0) << "scripted answers were left unused";
    d.reinicia();
    ui::reiniciaEstados();
    QDir::setCurrent(g_anterior);
    if (g_tmpdirAnterior)
        qputenv("TMPDIR", *g_tmpdirAnterior);
    else
        qunsetenv("TMPDIR");
    g_temporal.reset();
    g_carpeta.reset();
}

}  // namespace entorno
