// ostrevane-bench arranque DIR: the program's start-up on DIR up to its
// first window, as main() runs it: the wiring, the start (Ventas.mdb, the
// login with its upgrade; no technicians, no login window), the main
// window's load, its showing and its first activation with the start-up
// windows. Each run is a fresh process (this program started again with
// --hijo), so nothing a run loaded is still warm in the next; each ends
// with the program's shutdown copy, as a session closed by the user does.
// Both front ends are measured in the same run, each on a data folder that
// holds its choice (conf_diseno.ini): the classic menus and the ribbon, the
// latter as a screen wide enough for it builds it. --vacia VACIA pairs
// each start with one of an empty folder (the baseline of the same run);
// --sin-cierre pairs a start after a clean end with one after an unclean
// end of the same folder in the same boot of the system (the program
// killed), and with one after an unclean end and a restart (a power cut).

#include "app/programa.h"
#include "bench/bench.h"
#include "bench/generador.h"
#include "core/principal/MDIPrinc.h"
#include "core/principal/arranque.h"
#include "core/datos/escritura_ventas.h"
#include "core/datos/revision_bases.h"
#include "core/datos/rutas.h"
#include "platform/db/comprobacion_fondo.h"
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
#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

const QString kLinea = QStringLiteral("primera_ventana");
constexpr int kLimiteMs = 60000;

// One start in this process; prints "primera_ventana: X ms". `cinta`: the
// ribbon design, on a screen as wide as it needs whatever this one is.
int unaVez(const QString& carpeta, bool cinta, bool otroArranque) {
    bench::instalaDialogos();
    // The system as started again since the last session (a power cut).
    if (otroArranque)
        Basico::fijaArranqueSistema(QStringLiteral("otro-") + Basico::arranqueSistema());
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
    // As main(): a start that ended before the loop does not enter it.
    if (!arranque::terminadoAntesDelBucle())
        QCoreApplication::exec();
    const double ms = double(reloj.nsecsElapsed()) / 1e6;
    // A start that reads the pages of Ventas.mdb while it goes on: when
    // their verdict came (the close below would wait for it too).
    const bool comprobando = db::estadoComprobacion() != db::EstadoComprobacion::Ninguna;
    const std::optional<db::Diagnostico> veredicto = db::esperaComprobacion();
    const double msVeredicto = double(reloj.nsecsElapsed()) / 1e6;
    ui::destruyeTodas();
    destruyePrincipal();
    bench::informaDialogos();
    if (!activada) {
        std::fprintf(stderr, "arranque: la ventana principal no llegó a activarse\n");
        return 1;
    }
    bench::informa(kLinea, ms);
    if (comprobando) {
        if (!veredicto || !veredicto->sana()) {
            std::fprintf(stderr, "arranque: las páginas de Ventas.mdb no se hallaron sanas\n");
            return 1;
        }
        bench::informa(QStringLiteral("primera_ventana_y_paginas"), msVeredicto);
    }
    // The end of a session, as the program closes: its shutdown copy.
    QString error;
    if (!arranque::Copia_Cierre(&error)) {
        std::fprintf(stderr, "arranque: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

// A folder without data gets the one of a first start (no rows), and the
// program file the login looks for in it (an installation's layout), which
// `quita` takes away again when the starts are done, so no folder keeps an
// empty file named as the program. False when it could not be made.
bool preparaCarpeta(const QString& carpeta, std::vector<QString>* quita) {
    bench::instalaDialogos();
    programa::prepara();
    generador::usaCarpeta(carpeta);
    QString fallo;
    if (!Basico::existeEnDatos(QStringLiteral("Ventas.mdb")) && !generador::preparaCarpeta(1, &fallo)) {
        std::fprintf(stderr, "arranque: %s\n", qPrintable(fallo));
        return false;
    }
    const QString programa = QDir(carpeta).filePath(arranque::kFicheroPrograma);
    if (!QFileInfo::exists(programa)) {
        if (!QFile(programa).open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "arranque: no se pudo escribir %s\n", qPrintable(programa));
            return false;
        }
        quita->push_back(programa);
    }
    return true;
}

bool fijaDiseno(const QString& carpeta, bool cinta) {
    if (const std::optional<QString> no = diseno::grabaEn(QDir(carpeta).filePath(kFicheroDiseno), cinta ? 1 : 0)) {
        std::fprintf(stderr, "arranque: %s\n", qPrintable(*no));
        return false;
    }
    return true;
}

// One start in a fresh process: its first window's time (ms) and the
// whole process's; nothing when it failed.
std::optional<std::pair<double, double>> ejecuta(const QString& carpeta, bool cinta, bool otroArranque = false) {
    QStringList argumentos = {QStringLiteral("arranque"), carpeta, QStringLiteral("--hijo")};
    if (cinta)
        argumentos << QStringLiteral("--cinta");
    if (otroArranque)
        argumentos << QStringLiteral("--otro-arranque");
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer reloj;
    reloj.start();
    hijo.start(QCoreApplication::applicationFilePath(), argumentos);
    if (!hijo.waitForFinished(kLimiteMs + 10000) || hijo.exitCode() != 0)
        return std::nullopt;
    const double proceso = double(reloj.nsecsElapsed()) / 1e6;
    const QString salida = QString::fromUtf8(hijo.readAllStandardOutput());
    for (const QString& linea : salida.split(u'\n'))
        if (linea.startsWith(kLinea + QStringLiteral(": ")))
            return std::pair{linea.section(u' ', 1, 1).toDouble(), proceso};
    return std::nullopt;
}

// Paired starts, one of each in turn: DIR against an empty folder's
// (`--vacia VACIA`), or DIR after a clean end against DIR after an unclean
// one (`--sin-cierre`: the record of the clean end removed before the
// start, as a killed session leaves the folder) and after an unclean one
// and a restart of the system (as a power cut leaves it), after one
// untimed start of each. Each pair's ratio, and their median and largest.
int emparejadas(const QString& carpeta, const QString& vacia, int veces) {
    const bool sinCierre = vacia.isEmpty();
    std::vector<double> a, b, c, proporcion, proporcionReinicio;
    const QString otra = sinCierre ? carpeta : vacia;
    // One untimed start of each folder first: a folder's first start does
    // its one-time work (the upgrade of files `datos` made at an older
    // schema, a first start's set-up), which no daily start repeats.
    if (!ejecuta(carpeta, false) || (!sinCierre && !ejecuta(otra, false))) {
        std::fprintf(stderr, "arranque: el arranque previo falló\n");
        return 1;
    }
    const auto sinRegistroDeCierre = [&carpeta] {
        (void)QFile::remove(QDir(carpeta).filePath(Basico::kVentasComprobada));
    };
    for (int i = 0; i < std::max(1, veces); ++i) {
        const auto primera = ejecuta(carpeta, false);
        if (sinCierre)
            sinRegistroDeCierre();
        const auto segunda = ejecuta(otra, false);
        if (sinCierre)
            sinRegistroDeCierre();
        const auto tercera = sinCierre ? ejecuta(carpeta, false, true) : primera;
        if (!primera || !segunda || !tercera) {
            std::fprintf(stderr, "arranque: la ejecución %d falló\n", i + 1);
            return 1;
        }
        // The ten-year shop's over the baseline, or the unclean start's over the clean one.
        const double r = sinCierre ? segunda->first / primera->first : primera->first / segunda->first;
        a.push_back(primera->first);
        b.push_back(segunda->first);
        proporcion.push_back(r);
        if (sinCierre) {
            c.push_back(tercera->first);
            proporcionReinicio.push_back(tercera->first / primera->first);
            std::printf("par %d: %.1f ms / %.1f ms = %.3f; tras reiniciar %.1f ms = %.3f\n", i + 1, a.back(), b.back(), r,
                        c.back(), proporcionReinicio.back());
        } else {
            std::printf("par %d: %.1f ms / %.1f ms = %.3f\n", i + 1, a.back(), b.back(), r);
        }
    }
    bench::informa(sinCierre ? QStringLiteral("primera_ventana_cierre_limpio") : kLinea, bench::mediana(a));
    bench::informa(sinCierre ? QStringLiteral("primera_ventana_sin_cierre") : QStringLiteral("primera_ventana_vacia"),
                   bench::mediana(b));
    std::printf("proporcion: mediana %.3f, mayor %.3f\n", bench::mediana(proporcion),
                *std::max_element(proporcion.begin(), proporcion.end()));
    if (sinCierre) {
        bench::informa(QStringLiteral("primera_ventana_sin_cierre_tras_reiniciar"), bench::mediana(c));
        std::printf("proporcion tras reiniciar: mediana %.3f, mayor %.3f\n", bench::mediana(proporcionReinicio),
                    *std::max_element(proporcionReinicio.begin(), proporcionReinicio.end()));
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
        return unaVez(carpeta, args.contains(QStringLiteral("--cinta")), args.contains(QStringLiteral("--otro-arranque")));

    int veces = 5;
    if (!bench::opcionEntera(args, QStringLiteral("veces"), veces, &veces))
        return 2;
    const QString vacia = bench::opcion(args, QStringLiteral("vacia"));
    const bool sinCierre = args.contains(QStringLiteral("--sin-cierre"));
    std::vector<QString> quita;
    const auto quitaProgramas = qScopeGuard([&] {
        for (const QString& p : quita)
            QFile::remove(p);
    });
    if (!preparaCarpeta(carpeta, &quita))
        return 1;
    if (!vacia.isEmpty() || sinCierre) {
        const QString otra = vacia.isEmpty() ? QString() : QDir(vacia).absolutePath();
        if ((!otra.isEmpty() && !preparaCarpeta(otra, &quita)) || !fijaDiseno(carpeta, false) ||
            (!otra.isEmpty() && !fijaDiseno(otra, false)))
            return 1;
        return emparejadas(carpeta, otra, veces);
    }

    // One series of runs per front end, the classic one first.
    for (const bool cinta : {false, true}) {
        if (!fijaDiseno(carpeta, cinta))
            return 1;
        std::vector<double> ventana;
        std::vector<double> proceso;
        for (int i = 0; i < std::max(1, veces); ++i) {
            const auto t = ejecuta(carpeta, cinta);
            if (!t) {
                std::fprintf(stderr, "arranque: la ejecución %d falló\n", i + 1);
                return 1;
            }
            ventana.push_back(t->first);
            proceso.push_back(t->second);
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
                                QStringLiteral("DIR [--veces 5] [--vacia VACIA | --sin-cierre]: tiempo hasta la primera ventana "
                                               "con los menús clásicos y con la cinta (mediana, cada ejecución en un "
                                               "proceso nuevo); con --vacia, arranques emparejados con los de una "
                                               "carpeta vacía; con --sin-cierre, tras un cierre limpio, tras uno sin "
                                               "cierre y tras uno sin cierre y un reinicio"),
                                &arranca});

}  // namespace
