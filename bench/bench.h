#pragma once
// ostrevane-bench: measured runs of the hot paths on generated data. Each
// subcommand lives in its own file and registers itself here; main() picks
// it by its first argument.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace bench {

struct Subcomando {
    QString nombre;
    QString uso;  // one line: arguments and what it measures
    std::function<int(const QStringList& args)> ejecuta;
};

// The registry every subcommand file adds itself to.
std::vector<Subcomando>& subcomandos();

struct Registro {
    explicit Registro(Subcomando s) { subcomandos().push_back(std::move(s)); }
};

// The median of measured times (0 for none).
double mediana(std::vector<double> tiempos);
// The median of several runs of `trabajo`, in milliseconds.
double medianaMs(int veces, const std::function<void()>& trabajo);
// The median of a baseline's runs, each timed by itself; -1 when one of
// them failed (gave less than 0).
double medianaBase(std::vector<double> tiempos);
// `veces` runs of `trabajo` and of its baseline `base` (a measure that times
// itself, a run in another process; less than 0 when it failed), one of
// each in turn, so that a slow spell of a shared machine falls on both sides
// alike: each side's median in ms.
struct Alternadas {
    double programa = 0;
    double base = 0;  // -1 when one of its runs failed
};
Alternadas alternadas(int veces, const std::function<void()>& trabajo, const std::function<double()>& base);
// Prints "NAME: MEDIAN_MS ms".
void informa(const QString& nombre, double ms);
// A memory figure of this process (/proc/self/status: "VmRSS" resident,
// "VmHWM" its peak) in MB; -1 when the system does not say.
double memoriaMb(const char* campo);
// The process's peak resident memory while `trabajo` ran, in MB (the peak
// is reset to the memory in use first); -1 when the system does not say.
double picoMb(const std::function<void()>& trabajo);
// Prints "NAME: MB MB".
void informaPico(const QString& nombre, double mb);
// The value after "--name" in args, or `defecto`.
QString opcion(const QStringList& args, const QString& nombre, const QString& defecto = QString());
// The same as a whole number; false (with a line on stderr) when it is not one.
bool opcionEntera(const QStringList& args, const QString& nombre, int defecto, int* valor);

// Makes `n` other small files in `carpeta` ("otro_00001.txt" ...), the
// ones missing: a data folder that holds more than the program's own.
bool creaFicheros(const QString& carpeta, int n);

// Points the run at `carpeta` and, when it holds no Ventas.mdb, makes it a
// full-size generated shop with "datos". False when that failed.
bool carpetaGenerada(const QString& carpeta);

// The scripted dialog service in place of the real one: a measured run never
// waits for a person. Every message it was asked to show goes to stderr.
void instalaDialogos();
void informaDialogos();

}  // namespace bench
