/*
 * Turns the numbers of ConfDocs.ini into the configuration page, the numbering mode, a yes or no
 * for each document kind, and the visibility of the main window's commands. Readers go through
 * lineas(), which tells a file that cannot be used from one that is merely short, and each applies
 * its own default for what is absent. Only the file's declaration outlives a call, except that the
 * function accesosADocumentos returns carries its read with it.
 */
#include "core/principal/documentos_en_uso.h"

#include "core/datos/avisos_principal.h"
#include "core/principal/barra_botones.h"
#include "core/principal/menu_tabla.h"
#include "core/datos/rutas.h"
#include "platform/vb/numeros.h"

namespace documentosEnUso {

namespace {

// The name is the key a line's value is stored under, so reading and writing must both build it
// here, with lines counted from 1.
QString campoDocumentos(int linea) {
    return QStringLiteral("Línea %1").arg(linea);
}

// Seven numbers as the print statement writes them, each read as its
// numeric value (a line that is none reads 0, as Val reads it); bounded by
// the 16-bit whole number every reader takes of it.
const ficheros::DeclaracionAjustes& declaracionDocumentos() {
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFichero, {}};
        for (int i = 1; i <= 7; ++i)
            r.lineas.append({campoDocumentos(i), ficheros::TipoAjuste::Numero, 0.0, -32768, 32767, false, true});
        return r;
    }();
    return d;
}

// The file's values, each line's number (as many as the file has), or
// nothing when there is no file or it cannot be read.
std::optional<QList<double>> lineas(ficheros::LecturaAjustes* leida = nullptr) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionDocumentos(), Basico::Ruta_Fichero(kFichero));
    std::optional<QList<double>> v;
    // An empty file still gives a list, with no numbers in it. Callers depend on the difference:
    // without a file "Pres" is in use, with an empty one it is not.
    if (r.existe && !r.error) {
        v.emplace();
        for (int i = 1; i <= r.lineasLeidas; ++i)
            v->append(r.valores.numero(campoDocumentos(i)));
    }
    // Handed over last, because the move empties `r` and the numbers above are taken from it.
    if (leida)
        *leida = std::move(r);
    return v;
}

// Lines 1 to 5, each past the end of the file repeating the one before.
std::array<double, 6> primerasCinco(const QList<double>& l) {
    std::array<double, 6> v{};
    double anterior = 0;
    for (int i = 1; i <= 5; ++i) {
        if (i <= l.size()) anterior = l.at(i - 1);
        v[i] = anterior;
    }
    return v;
}

int linea(const QString& tipo) {
    if (tipo == QLatin1String("Pres")) return 2;
    if (tipo == QLatin1String("Alb")) return 3;
    if (tipo == QLatin1String("Fact")) return 4;
    if (tipo == QLatin1String("Compras")) return 5;
    if (tipo == QLatin1String("Ticket")) return 6;
    return 1;  // "Reps" and any other code
}

}  // namespace

Pagina Carga_Documentos(ficheros::LecturaAjustes* leida) {
    Pagina p;
    const auto l = lineas(leida);
    if (!l) return p;
    const auto v = primerasCinco(*l);
    for (int i = 1; i <= 5; ++i) p.chDoc[i - 1] = vb::CInt(v[i]);
    p.chDoc[5] = l->size() >= 6 ? vb::CInt(l->at(5)) : 1;
    // A mode of 5 in the file becomes 0 here, so cmbInicio gets a value from 0 to 2.
    const int modo = l->size() >= 7 ? vb::CInt(l->at(6)) : 0;
    p.cmbInicio = (modo >= 0 && modo <= 2) ? modo : 0;
    return p;
}

// All seven lines are written, so a short file comes out full and the values the page had filled
// in become lines of their own. grabaAjustes answers empty on success, hence the negation.
bool Graba_Documentos(const Pagina& pagina, const ficheros::LecturaAjustes* leida) {
    ficheros::ValoresAjustes v;
    for (int i = 1; i <= 6; ++i) v.fija(campoDocumentos(i), pagina.chDoc[size_t(i - 1)]);
    v.fija(campoDocumentos(7), pagina.cmbInicio);
    return !ficheros::grabaAjustes(declaracionDocumentos(), v, Basico::Ruta_Fichero(kFichero), leida);
}

int Devuelve_Inicio_Numeracion() {
    const auto l = lineas();
    if (!l || l->size() < 7) return 0;
    return vb::CInt(l->at(6));
}

bool Acceso_A_Documento(const QString& tipo) {
    return accesosADocumentos()(tipo);
}

std::function<bool(const QString& tipo)> accesosADocumentos() {
    // The list is captured by value: later changes to the file do not reach this function, and a
    // caller that needs them must ask for a new one.
    return [l = lineas()](const QString& tipo) {
        if (!l) return true;
        const int n = linea(tipo);
        if (n == 6 && l->size() < 6) return true;
        const int leida = std::min<int>(n, int(l->size()));
        return leida > 0 && l->at(leida - 1) == 1;
    };
}

std::optional<std::array<bool, 7>> lineasVisibles() {
    const auto l = lineas();
    if (!l) return std::nullopt;
    const auto v = primerasCinco(*l);
    std::array<bool, 7> r{};
    for (int i = 1; i <= 5; ++i) r[i] = v[i] != 0;
    r[6] = l->size() >= 6 ? l->at(5) != 0 : true;
    return r;
}

QStringList controlesDeLinea(int linea) {
    QStringList r;
    if (linea < 1 || linea > 6) return r;
    // The tables mark their rows with one bit per line, so a row with several bits is returned for
    // several lines.
    const unsigned bit = menuPrincipal::L(linea);
    for (const auto& e : menuPrincipal::tabla())
        if (e.lineasDocs & bit) r << e.nombre();
    for (const auto& p : barraBotones::paneles())
        if (p.lineasDocs & bit) r << QString::fromUtf8(p.control);
    for (const auto& b : barraBotones::botones())
        if (b.lineasDocs & bit) r << QString::fromUtf8(b.control);
    return r;
}

void Inicializa_Acceso_A_Documentos() {
    const auto visibles = lineasVisibles();
    if (!visibles) return;
    avisosPrincipal::Avisos& principal = avisosPrincipal::avisos();
    for (int i = 1; i <= 6; ++i)
        for (const QString& control : controlesDeLinea(i)) emit principal.fijaEntradaVisible(control, (*visibles)[i]);
}

}  // namespace documentosEnUso
