#include "reports/etiquetas/ajustes_etiquetas_clientes.h"

#include "core/basico/conversiones.h"
#include "core/datos/rutas.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "reports/etiquetas/configuracion_etiqueta.h"

#include <algorithm>

namespace etiquetasClientes {

bool esMarca(int k) { return k == Check1 || k == Check2 || k == Check3; }

QString fichero(int tipo) { return tipo == 1 ? QStringLiteral("ConfEtClis1.dll") : QStringLiteral("ConfEtClis2.dll"); }

QString modelo(int tipo) { return tipo == 1 ? QStringLiteral("ConfEt1.dll") : QStringLiteral("ConfEt2.dll"); }

double Ajustes::numero(Linea k) const { return etiquetas::numeroLinea(lineas[size_t(k)]); }

int Ajustes::entero(Linea k) const { return etiquetas::enteroLinea(lineas[size_t(k)], 0); }

int Ajustes::marca(Linea k) const {
    const int n = etiquetas::enteroLinea(lineas[size_t(k)], 1);
    return n >= 0 && n <= 2 ? n : 1;
}

hojaEtiquetas::Hoja Ajustes::hoja() const {
    return {entero(Filas), entero(Columnas), numero(MargenSuperior), numero(MargenLateral), numero(Ancho), numero(Alto)};
}

Ajustes Ajustes::normalizados() const {
    Ajustes r;
    for (int k = 0; k < kLineas; ++k)
        r.lineas[size_t(k)] = esMarca(k) ? QStringLiteral(" %1 ").arg(marca(Linea(k)))
                                         : Basico::Numero_SQL(float(numero(Linea(k))));
    return r;
}

namespace {

// The file's lines bounded as the settings window's boxes are (at most 16
// bits, a decimal comma read as a point), the ticks as their states 0 to 2;
// each named by its box, as in an article label's sheet file.
ficheros::DeclaracionAjustes declaracion(int tipo) {
    const QStringList campos = etiquetas::camposHoja();
    ficheros::DeclaracionAjustes d{fichero(tipo), {}};
    for (int k = 0; k < kLineas; ++k) {
        ficheros::LineaDeclarada l{campos.at(k), ficheros::TipoAjuste::Numero, QVariant(),
                                   double(etiquetas::kCajaNumero.minimo), double(etiquetas::kCajaNumero.maximo), true};
        if (esMarca(k)) {
            l.minimo = 0;
            l.maximo = 2;
        }
        d.lineas.append(l);
    }
    return d;
}

}  // namespace

Lectura carga(int tipo) {
    Lectura l;
    const ficheros::DeclaracionAjustes d = declaracion(tipo);
    const ficheros::BytesAjustes b = ficheros::leeBytesAjustes(Basico::rutaExistente(d.fichero));
    l.error = b.error;
    if (!b.existe || b.error)
        return l;
    l.existe = true;
    // One read: the lines as they stand, and the messages of those out of
    // their box's range or no number (their text kept, read as before).
    const ficheros::LecturaAjustes texto = ficheros::leeAjustesDe(ficheros::comoTexto(d), b.bytes);
    l.avisos = ficheros::leeAjustesDe(d, b.bytes).avisos;
    l.lineas = std::min(texto.lineasLeidas, kLineas);
    QString ultima;
    for (int k = 0; k < kLineas; ++k) {
        if (k < l.lineas)
            ultima = texto.valores.texto(d.lineas.at(k).campo);
        l.ajustes.lineas[size_t(k)] = ultima;
    }
    return l;
}

std::optional<QString> guarda(int tipo, const Ajustes& a) {
    const ficheros::DeclaracionAjustes d = ficheros::comoTexto(declaracion(tipo));
    ficheros::ValoresAjustes v;
    for (int k = 0; k < kLineas; ++k)
        v.fija(d.lineas.at(k).campo, a.lineas[size_t(k)]);
    const QString ruta = Basico::rutaExistente(d.fichero);
    // Something not a plain file in its place (a FIFO, a folder, a link to
    // one) is never replaced; the message says what stands there.
    if (std::optional<QString> raro = ficheros::noEsFicheroNormal(ruta))
        return raro;
    if (ficheros::grabaBytesAjustes(ficheros::textoAjustes(d, v), ruta, false))
        return QStringLiteral("error de escritura");
    return std::nullopt;
}

QString avisoEscritura(int tipo, const QString& motivo) {
    return QStringLiteral("No se ha podido guardar el fichero %1: %2").arg(fichero(tipo), motivo);
}

bool creaSiFalta(int tipo) {
    const QString nombre = fichero(tipo);
    if (Basico::existeEnDatos(nombre))
        return true;
    return Basico::existeEnDatos(modelo(tipo)) &&
           ficheros::copia(Basico::rutaExistente(modelo(tipo)), Basico::rutaExistente(nombre), false);
}

}  // namespace etiquetasClientes
