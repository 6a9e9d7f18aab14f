/*
 * Finds and starts a text editor or a calculator on a Linux desktop. For the editor it asks which
 * application is the default for plain text, reads that application's desktop entry and turns its
 * Exec value into a program with arguments; if that gives nothing usable, it tries a list of known
 * editors. The calculator goes straight to its own list. The searches take the path and the
 * application folders from an Entorno, so they can run against a different environment than the
 * machine's.
 */
#include "platform/shell/escritorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace shell {

namespace {

// The values of the [Desktop Entry] group.
struct Entrada {
    QString exec, tryExec;
    // These defaults hold when a key is absent: an entry without Type counts as an application.
    bool terminal = false, oculta = false, esAplicacion = true;
};

// Returns nothing only when the file can't be opened; a file without the group gives an Entrada
// with its defaults, which the caller rejects for its empty Exec. A repeated key keeps its last
// value.
std::optional<Entrada> leeEntrada(const QString& fichero) {
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    Entrada e;
    bool enGrupo = false;
    while (!in.atEnd()) {
        const QString linea = in.readLine().trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        if (linea.startsWith(QLatin1Char('['))) {
            // Any other group header switches reading off again, so the Exec of an additional
            // action group doesn't replace the main one.
            enGrupo = linea == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int igual = linea.indexOf(QLatin1Char('='));
        if (!enGrupo || igual < 0)
            continue;
        const QString clave = linea.left(igual).trimmed();
        // Only the first equals sign separates key and value: "Exec=env A=1 prog" keeps "env A=1
        // prog".
        const QString valor = linea.mid(igual + 1).trimmed();
        if (clave == QLatin1String("Exec"))
            e.exec = valor;
        else if (clave == QLatin1String("TryExec"))
            e.tryExec = valor;
        else if (clave == QLatin1String("Terminal"))
            e.terminal = valor == QLatin1String("true");
        else if (clave == QLatin1String("Hidden"))
            e.oculta = valor == QLatin1String("true");
        else if (clave == QLatin1String("Type"))
            e.esAplicacion = valor == QLatin1String("Application");
    }
    return e;
}

// Splits an Exec value into arguments: blanks separate, double quotes group,
// a backslash inside quotes takes the next character as it is; the string
// escapes of the file format (\s, \\) are undone first.
QStringList parteExec(const QString& valor) {
    // Undoing the file's escapes needs a pass of its own before quotes are read. Four backslashes
    // inside quotes become two here and a single one in the second pass. A backslash before any
    // other character stays, so that the second pass can still see an escaped quote.
    QString texto;
    for (int i = 0; i < valor.size(); ++i) {
        if (valor[i] == QLatin1Char('\\') && i + 1 < valor.size()) {
            const QChar s = valor[i + 1];
            if (s == QLatin1Char('s')) { texto += QLatin1Char(' '); ++i; continue; }
            if (s == QLatin1Char('t')) { texto += QLatin1Char('\t'); ++i; continue; }
            if (s == QLatin1Char('\\')) { texto += QLatin1Char('\\'); ++i; continue; }
        }
        texto += valor[i];
    }
    QStringList partes;
    QString actual;
    // `hay` tells an empty argument from no argument: a pair of quotes with nothing inside sets it
    // and yields an empty string, while repeated blanks yield nothing.
    bool hay = false, entreComillas = false;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreComillas) {
            if (c == QLatin1Char('\\') && i + 1 < texto.size())
                actual += texto[++i];
            else if (c == QLatin1Char('"'))
                entreComillas = false;
            else
                actual += c;
        } else if (c == QLatin1Char('"')) {
            // Quotes may open in the middle of an argument: --a="b c" gives the single argument
            // --a=b c.
            entreComillas = hay = true;
        } else if (c.isSpace()) {
            if (hay)
                partes << actual;
            actual.clear();
            hay = false;
        } else {
            actual += c;
            hay = true;
        }
    }
    if (hay)
        partes << actual;
    return partes;
}

// Drops the placeholders that stand for documents, icons and names: started
// from the menu, the program gets none of them.
QStringList sinMarcadores(const QStringList& partes) {
    QStringList fuera;
    for (const QString& p : partes) {
        // Only an argument that is exactly a percent sign and one more character is dropped, such
        // as %U; "%%" is kept and becomes a plain percent sign below.
        if (p.size() == 2 && p[0] == QLatin1Char('%') && p[1] != QLatin1Char('%'))
            continue;
        QString limpio = p;
        limpio.replace(QLatin1String("%%"), QLatin1String("%"));
        fuera << limpio;
    }
    return fuera;
}

// An absolute path must be an executable file and is returned unchanged; a bare name is looked up
// in `path`. A relative path with a slash is refused, since it would depend on the current folder.
// An empty result means not found.
QString resuelvePrograma(const QString& programa, const QString& path) {
    if (programa.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(programa)) {
        const QFileInfo info(programa);
        return info.isFile() && info.isExecutable() ? programa : QString();
    }
    if (programa.contains(QLatin1Char('/')))
        return QString();
    return buscaEnPath({programa}, path);
}

std::optional<Orden> primeraDeLista(const QStringList& nombres, const QString& path) {
    const QString programa = buscaEnPath(nombres, path);
    if (programa.isEmpty())
        return std::nullopt;
    return Orden{programa, {}, {}};
}

// With no order to run, the caller's text becomes the error; otherwise the launcher gets the error
// pointer and its result is returned. `error` may be null when nothing was found.
bool abre(const std::optional<Orden>& orden, const QString& queFalta, QString* error) {
    if (!orden) {
        if (error)
            *error = queFalta;
        return false;
    }
    return lanzador().arranca(*orden, error);
}

}  // namespace

// Blocks the caller while xdg-mime runs, for up to about six seconds if it hangs. The answer is
// the name of a desktop entry, not a program path; any failure gives an empty string, which
// ordenDeAplicacion turns into no order.
QString programaPorDefecto(const QString& tipoMime) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return QString();
    QProcess proceso;
    proceso.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), tipoMime});
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        // Waiting after the kill lets the process end before the QProcess is destroyed at the
        // return.
        proceso.waitForFinished(1000);
        return QString();
    }
    if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        return QString();
    return QString::fromUtf8(proceso.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

Entorno Entorno::delSistema() {
    Entorno e;
    e.path = qEnvironmentVariable("PATH");
    for (const QString& carpeta : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        e.aplicaciones << carpeta;
    // The qualifier is needed: inside Entorno the bare name would find the member being assigned,
    // not the function.
    e.programaPorDefecto = shell::programaPorDefecto;
    return e;
}

const QStringList& editoresConocidos() {
    static const QStringList lista = {
        QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("mousepad"),
        QStringLiteral("kate"), QStringLiteral("kwrite"), QStringLiteral("xed"),
        QStringLiteral("pluma"), QStringLiteral("featherpad"), QStringLiteral("leafpad"),
    };
    return lista;
}

const QStringList& calculadorasConocidas() {
    static const QStringList lista = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
        QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"), QStringLiteral("qalculate-qt"),
        QStringLiteral("xcalc"),
    };
    return lista;
}

// Names outrank folders: the first name is sought in every folder before the second is tried, so
// the order of the lists above is the order of preference.
QString buscaEnPath(const QStringList& nombres, const QString& path) {
    QStringList carpetas;
    for (const QString& c : path.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(c))  // a relative entry would depend on the current (data) folder
            carpetas << c;
    // findExecutable given an empty folder list searches the process's own PATH, which would
    // bypass the `path` passed in.
    if (carpetas.isEmpty())
        return QString();
    for (const QString& nombre : nombres) {
        const QString encontrado = QStandardPaths::findExecutable(nombre, carpetas);
        if (!encontrado.isEmpty())
            return encontrado;
    }
    return QString();
}

std::optional<Orden> ordenDeAplicacion(const QString& idEscritorio, const Entorno& entorno) {
    // The id must be a plain file name; a slash could lead outside the application folders.
    if (idEscritorio.isEmpty() || idEscritorio.contains(QLatin1Char('/')))
        return std::nullopt;
    for (const QString& carpeta : entorno.aplicaciones) {
        const QString fichero = QDir(carpeta).filePath(idEscritorio);
        if (!QFileInfo::exists(fichero))
            continue;
        const std::optional<Entrada> e = leeEntrada(fichero);
        // The first file of that name hides the later ones, usable or not.
        if (!e || e->oculta || e->terminal || !e->esAplicacion || e->exec.isEmpty())
            return std::nullopt;
        // TryExec names a program whose absence means the application isn't installed, even if the
        // entry file is there.
        if (!e->tryExec.isEmpty() && resuelvePrograma(e->tryExec, entorno.path).isEmpty())
            return std::nullopt;
        QStringList partes = sinMarcadores(parteExec(e->exec));
        if (partes.isEmpty())
            return std::nullopt;
        // takeFirst also removes the program from `partes`, leaving just the arguments for the
        // order. "gedit --new-window %U" gives the resolved path of gedit and the one argument
        // --new-window.
        const QString programa = resuelvePrograma(partes.takeFirst(), entorno.path);
        if (programa.isEmpty())
            return std::nullopt;
        return Orden{programa, partes, {}};
    }
    return std::nullopt;
}

std::optional<Orden> buscaEditorTexto(const Entorno& entorno) {
    // The lookup function may be unset, in which case only the list is used. An empty answer or an
    // unusable entry also ends up at the list.
    if (entorno.programaPorDefecto) {
        if (auto orden = ordenDeAplicacion(entorno.programaPorDefecto(QStringLiteral("text/plain")), entorno))
            return orden;
    }
    return primeraDeLista(editoresConocidos(), entorno.path);
}

std::optional<Orden> buscaCalculadora(const Entorno& entorno) {
    return primeraDeLista(calculadorasConocidas(), entorno.path);
}

bool abreEditorTexto(QString* error) {
    return abre(buscaEditorTexto(), QStringLiteral("No se encontró ningún editor de textos instalado."), error);
}

bool abreCalculadora(QString* error) {
    return abre(buscaCalculadora(), QStringLiteral("No se encontró ninguna calculadora instalada."), error);
}

}  // namespace shell
