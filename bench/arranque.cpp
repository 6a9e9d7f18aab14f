// ostrevane-bench arranque DIR: the program's start-up on DIR up to its
// first window, as main() runs it: the wiring, the start (Ventas.mdb, the
// login with its upgrade; no technicians, no login window), the main
// window's load, its showing and its first activation with the start-up
// windows. Each run is a fresh process (this program started again with
// --hijo), so nothing a run loaded is still warm in the next; each ends
// with the program's shutdown copy, as a session closed by the user does.
// Both front ends are measured in the same run, each on a data folder that
// holds its choice (conf_diseno.ini): the classic menus and the ribbon, the
// latter as a screen wide enough for it builds it.

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/principal/MDIPrinc.h"
#include "core/principal/arranque.h"
#include "core/datos/rutas.h"
#include "platform/ui/ventanas.h"
#include "ribbon/frmDiseno.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <cstdio>

namespace {

const QString kLinea = QStringLiteral("primera_ventana");
constexpr int kLimiteMs = 60000;

// One start in this process; prints "primera_ventana: X ms". `cinta`: the
// ribbon design, on a screen as wide as it needs whatever this one is.
int unaVez(const QString& carpeta, bool cinta) {
    bench::instalaDialogos();
    QElapsedTimer reloj;
    reloj.start();
    programa::prepara();
    generador::usaCarpeta(carpeta);
    if (cinta)
        arranque::enganches().disenoModerno = [](int) { return frmDiseno::Diseno_Moderno(kAnchoMinimoCinta); };
    bool activada = false;
    // The program's own cycle, ending the run once the first activation
    // and its start-up windows are done instead of waiting for the user.
    MDIPrinc::Ciclo ciclo;
    ciclo.carga = &arranque::Carga;
    ciclo.primeraActivacion = [&](MDIPrinc& p) {
        arranque::Primera_Activacion(p);
        activada = true;
        QCoreApplication::exit(0);
    };
    ciclo.pideSalida = [](MDIPrinc&) { return true; };
    ciclo.descarga = [](MDIPrinc&) {};
    MDIPrinc::fijaCiclo(std::move(ciclo));
    QTimer::singleShot(kLimiteMs, [] { QCoreApplication::exit(1); });
    arranque::inicia();
    QCoreApplication::exec();
    const double ms = double(reloj.nsecsElapsed()) / 1e6;
    ui::destruyeTodas();
    destruyePrincipal();
    bench::informaDialogos();
    if (!activada) {
        std::fprintf(stderr, "arranque: la ventana principal no llegó a activarse\n");
        return 1;
    }
    bench::informa(kLinea, ms);
    // The end of a session, as the program closes: its shutdown copy.
    QString error;
    if (!arranque::Copia_Cierre(&error)) {
        std::fprintf(stderr, "arranque: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

int arranca(const QStringList& args) {
    if (args.isEmpty() || args.first().startsWith(QStringLiteral("--"))) {
        std::fprintf(stderr, "arranque: falta la carpeta\n");
        return 2;
    }
    // Absolute: the start makes the data folder the current one.
    const QString carpeta = QDir(args.first()).absolutePath();
    if (args.contains(QStringLiteral("--hijo")))
        return unaVez(carpeta, args.contains(QStringLiteral("--cinta")));

    int veces = 5;
    if (!bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces))
        return 2;
    // A folder without data gets the one of a first start (no rows), once,
    // before any measured run.
    {
        bench::instalaDialogos();
        programa::prepara();
        generador::usaCarpeta(carpeta);
        QString fallo;
        if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb")) && !generador::preparaCarpeta(1, &fallo)) {
            std::fprintf(stderr, "arranque: %s\n", qPrintable(fallo));
            return 1;
        }
    }

    // The login looks for the program in its folder, as an installation
    // lays it out; the data folder stands in for one only while the starts
    // are measured, so no folder keeps an empty file named as the program.
    const QString programa = QDir(carpeta).filePath(arranque::kFicheroPrograma);
    const bool ponePrograma = !QFileInfo::exists(programa);
    if (ponePrograma && !QFile(programa).open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "arranque: no se pudo escribir %s\n", qPrintable(programa));
        return 1;
    }
    const auto quitaPrograma = qScopeGuard([&] {
        if (ponePrograma)
            QFile::remove(programa);
    });

    // One series of runs per front end, the classic one first.
    for (const bool cinta : {false, true}) {
        if (const std::optional<QString> no = diseno::grabaEn(QDir(carpeta).filePath(kFicheroDiseno), cinta ? 1 : 0)) {
            std::fprintf(stderr, "arranque: %s\n", qPrintable(*no));
            return 1;
        }
        std::vector<double> ventana;
        std::vector<double> proceso;
        QStringList argumentos = {QStringLiteral("arranque"), carpeta, QStringLiteral("--hijo")};
        if (cinta)
            argumentos << QStringLiteral("--cinta");
        for (int i = 0; i < std::max(1, veces); ++i) {
            QProcess hijo;
            hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QElapsedTimer reloj;
            reloj.start();
            hijo.start(QCoreApplication::applicationFilePath(), argumentos);
            if (!hijo.waitForFinished(kLimiteMs + 10000) || hijo.exitCode() != 0) {
                std::fprintf(stderr, "arranque: la ejecución %d falló\n", i + 1);
                return 1;
            }
            proceso.push_back(double(reloj.nsecsElapsed()) / 1e6);
            const QString salida = QString::fromUtf8(hijo.readAllStandardOutput());
            for (const QString& linea : salida.split(u'\n'))
                if (linea.startsWith(kLinea + QStringLiteral(": ")))
                    ventana.push_back(linea.section(u' ', 1, 1).toDouble());
        }
        if (ventana.size() != proceso.size()) {
            std::fprintf(stderr, "arranque: una ejecución no dio su tiempo\n");
            return 1;
        }
        // "primera_ventana" stays the classic figure it always was.
        const QString sufijo = cinta ? QStringLiteral("_cinta") : QString();
        bench::informa(kLinea + sufijo, bench::mediana(ventana));
        // The same runs seen from outside: the process start and end included.
        bench::informa(QStringLiteral("proceso") + sufijo, bench::mediana(proceso));
    }
    return 0;
}

const bench::Registro registro({QStringLiteral("arranque"),
                                QStringLiteral("DIR [--veces 5]: tiempo hasta la primera ventana con los menús clásicos y con "
                                               "la cinta (mediana, cada ejecución en un proceso nuevo)"),
                                &arranca});

}  // namespace
