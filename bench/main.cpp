// ostrevane-bench: see bench.h and the README's developer section.

#include "bench/bench.h"
#include "bench/generador.h"
#include "bench/generador_argumentos.h"
#include "core/datos/rutas.h"

#include "platform/ui/dialogos_guion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include "platform/vb/fechas.h"

namespace bench {

// Being local to the function, the list is built on the first call, so a static object of another
// file can use it during its own initialisation, whatever order the files' statics run in.
std::vector<Subcomando>& subcomandos() {
    static std::vector<Subcomando> lista;
    return lista;
}

// Taken by value because the sort reorders it. An even count gives the upper of the two middle
// values, not their mean: 1, 2, 3, 4 gives 3.
double mediana(std::vector<double> tiempos) {
    if (tiempos.empty())
        return 0;
    std::sort(tiempos.begin(), tiempos.end());
    return tiempos[tiempos.size() / 2];
}

// Only the work is inside the clock, and a `veces` of 0 still runs it once.
double medianaMs(int veces, const std::function<void()>& trabajo) {
    std::vector<double> tiempos;
    for (int i = 0; i < std::max(1, veces); ++i) {
        QElapsedTimer reloj;
        reloj.start();
        trabajo();
        tiempos.push_back(double(reloj.nsecsElapsed()) / 1e6);
    }
    return mediana(std::move(tiempos));
}

// A negative time marks a failed run, and one is enough to make the result -1. The plain median
// would hide it: -1, 12, 15 would give 12.
double medianaBase(std::vector<double> tiempos) {
    if (std::any_of(tiempos.begin(), tiempos.end(), [](double ms) { return ms < 0; }))
        return -1;
    return mediana(std::move(tiempos));
}

// The two sides take turns within the loop, so a machine that slows down midway weighs on both.
// `trabajo` is timed here, while `base` returns its own time.
Alternadas alternadas(int veces, const std::function<void()>& trabajo, const std::function<double()>& base) {
    std::vector<double> programa, bases;
    for (int i = 0; i < std::max(1, veces); ++i) {
        QElapsedTimer reloj;
        reloj.start();
        trabajo();
        programa.push_back(double(reloj.nsecsElapsed()) / 1e6);
        bases.push_back(base());
    }
    return {mediana(std::move(programa)), medianaBase(std::move(bases))};
}

void informa(const QString& nombre, double ms) {
    // A figure of a few milliseconds keeps a hundredth, so that a ratio of
    // two of them is not decided by the rounding of the print.
    std::printf(ms < 10 ? "%s: %.2f ms\n" : "%s: %.1f ms\n", qPrintable(nombre), ms);
    std::fflush(stdout);
}

double memoriaMb(const char* campo) {
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the name match a whole field. A line "VmHWM: 20480 kB" is cut to "20480 kB",
    // whose first word divided by 1024 gives 20.
    const QByteArray nombre = QByteArray(campo) + ':';
    for (const QByteArray& linea : estado.readAll().split('\n'))
        if (linea.startsWith(nombre))
            return linea.mid(nombre.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double picoMb(const std::function<void()>& trabajo) {
    // What earlier work freed goes back to the system first, so that the peak
    // starts from what the process holds.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    // "5" resets the peak to the resident size now (Linux 4.0 and later).
    QFile reinicio(QStringLiteral("/proc/self/clear_refs"));
    const bool reiniciado = reinicio.open(QIODevice::WriteOnly) && reinicio.write("5") == 1;
    // QFile buffers the write, so closing hands the "5" to the kernel, which must happen before
    // the work starts.
    reinicio.close();
    trabajo();
    // Without the reset the peak could belong to earlier work, so no figure is given.
    return reiniciado ? memoriaMb("VmHWM") : -1;
}

void informaPico(const QString& nombre, double mb) {
    std::printf("%s: %.0f MB\n", qPrintable(nombre), mb);
    std::fflush(stdout);
}

QString opcion(const QStringList& args, const QString& nombre, const QString& defecto) {
    const int i = int(args.indexOf(QStringLiteral("--") + nombre));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : defecto;
}

// An absent or empty option gives the default. Zero passes; a negative or non-numeric text is
// reported and gives false, with `*valor` already overwritten.
bool opcionEntera(const QStringList& args, const QString& nombre, int defecto, int* valor) {
    const QString texto = opcion(args, nombre);
    if (texto.isEmpty()) {
        *valor = defecto;
        return true;
    }
    bool ok = false;
    *valor = texto.toInt(&ok);
    if (!ok || *valor < 0)
        std::fprintf(stderr, "--%s: se esperaba un número entero, no \"%s\"\n", qPrintable(nombre),
                     qPrintable(texto));
    return ok && *valor >= 0;
}

bool carpetaGenerada(const QString& carpeta) {
    generador::usaCarpeta(carpeta);
    if (Basico::existeEnDatos(QStringLiteral("Ventas.mdb")))
        return true;
    for (const Subcomando& s : subcomandos())
        if (s.nombre == QLatin1String("datos"))
            return s.ejecuta({carpeta}) == 0;
    return false;
}

bool creaFicheros(const QString& carpeta, int n) {
    const QDir dir(carpeta);
    for (int i = 1; i <= n; ++i) {
        QFile f(dir.filePath(QStringLiteral("otro_%1.txt").arg(i, 5, 10, QLatin1Char('0'))));
        // Files left by an earlier run are kept, so a repeated call adds just the missing ones.
        if (f.exists())
            continue;
        if (!f.open(QIODevice::WriteOnly) || f.write("otro\n") != 5) {
            std::fprintf(stderr, "no se pudo crear %s\n", qPrintable(f.fileName()));
            return false;
        }
    }
    return true;
}

void instalaDialogos() {
    ui::instalaDialogos(std::make_unique<ui::DialogosGuion>());
}

// Goes to stderr, apart from the figures on stdout.
void informaDialogos() {
    if (const ui::DialogosGuion* g = ui::guion())
        for (const QString& t : g->textos())
            std::fprintf(stderr, "mostrado: %s\n", qPrintable(t));
}

}  // namespace bench

int main(int argc, char** argv) {
    vb::zonaHorariaLeidaUnaVez();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Measurements need no screen: the real windows draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is built, so the variable has to be set before it.
    QApplication app(argc, argv);
    // Taken from the application rather than argv, because Qt has removed the options it handles
    // itself.
    QStringList args = app.arguments().mid(1);
    auto& lista = bench::subcomandos();
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.nombre < b.nombre; });
    if (!args.isEmpty()) {
        const QString nombre = args.takeFirst();
        for (const auto& s : lista)
            if (s.nombre == nombre)
                return s.ejecuta(bench::conCarpetaAbsoluta(s.uso, args));
    }
    std::fprintf(stderr, "uso: ostrevane-bench SUBCOMANDO [argumentos]\n");
    for (const auto& s : lista)
        std::fprintf(stderr, "  %s %s\n", qPrintable(s.nombre), qPrintable(s.uso));
    return 2;
}
