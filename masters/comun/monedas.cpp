/*
 * Reads, writes and caches the currency settings, and formats amounts with the decimals they give.
 * The formatters go through vigentes(), which hands out one shared copy and reads the file only
 * while that copy is marked invalid. relee() and Establece_Valores() refill the copy, the second
 * also setting the currency globals, and guarda() marks it invalid through olvida(). Both refills
 * read through leeAlDia(), which first brings an eight-line file up to the present layout.
 */
#include "masters/comun/monedas.h"

#include "core/basico/estado.h"
#include "core/datos/rutas.h"
#include "platform/db/precios_ticket.h"
#include "platform/files/fichero_monedas.h"
#include "platform/vb/formato.h"
#include "platform/vb/numeros.h"

#include <QStringList>

namespace monedas {

namespace {

constexpr int kLineasAntiguas = 8;

QString ruta() {
    return Basico::Ruta_Fichero(kFicheroMonedas);
}

using ficheros::LineaMonedas;

ficheros::LecturaAjustes leeMonedas() {
    return ficheros::leeAjustes(ficheros::declaracionMonedas(), ruta());
}

QString textoMonedas(const ficheros::LecturaAjustes& r, LineaMonedas l) {
    return r.valores.texto(ficheros::campoMonedas(l)).trimmed();
}

bool esMoneda1(const QString& Tipo_Moneda) {
    // The working currency's own texts, "1" and "2", answered without
    // reading them as numbers: every amount formatted asks.
    if (Tipo_Moneda.size() == 1 && (Tipo_Moneda.at(0) == u'1' || Tipo_Moneda.at(0) == u'2'))
        return Tipo_Moneda.at(0) == u'1';
    return Basico::esMoneda1(Tipo_Moneda);
}

// The formatters' copy of the settings; read again only when asked
// (relee, Establece_Valores, this program's own save).
struct Cache {
    // False until the first read and again after olvida(); `ajustes` keeps its old values
    // meanwhile.
    bool valida = false;
    AjustesMonedas ajustes;
};

// One object for the whole run, built on first use. References from vigentes() and relee() point
// into it, so they stay valid but show new values after a later reload.
Cache& cache() {
    static Cache c;
    return c;
}

// Set only by Establece_Valores; a relee() leaves it as it was.
bool g_deFichero = false;

}  // namespace

bool AjustesMonedas::carga(ficheros::LecturaAjustes* leida) {
    return cargaDe(leeMonedas(), leida);
}

bool AjustesMonedas::cargaDe(ficheros::LecturaAjustes r, ficheros::LecturaAjustes* leida) {
    *this = AjustesMonedas();
    // Surplus lines count too: ten lines read and two left over give 12.
    lineas = r.lineasLeidas + int(r.lineasSobrantes.size());
    nombre1 = textoMonedas(r, LineaMonedas::Nombre1);
    nombre2 = textoMonedas(r, LineaMonedas::Nombre2);
    const QString campoTrabajo = ficheros::campoMonedas(LineaMonedas::Trabajo);
    // A missing line gives "" and not "0", so absence can be told from a value. A present one is
    // stored as its number's text, so " 1 " becomes "1".
    trabajo = r.valores.tiene(campoTrabajo) ? vb::CStrPunto(r.valores.numero(campoTrabajo)) : QString();
    cambio = r.valores.numero(ficheros::campoMonedas(LineaMonedas::Cambio));
    decimalesArticulo1 = ficheros::decimalesMonedas(r, LineaMonedas::DecimalesArticulo1);
    decimalesArticulo2 = ficheros::decimalesMonedas(r, LineaMonedas::DecimalesArticulo2);
    decimalesTotales1 = ficheros::decimalesMonedas(r, LineaMonedas::DecimalesTotales1);
    decimalesTotales2 = ficheros::decimalesMonedas(r, LineaMonedas::DecimalesTotales2);
    simbolo1 = textoMonedas(r, LineaMonedas::Simbolo1);
    simbolo2 = textoMonedas(r, LineaMonedas::Simbolo2);
    // Worked out before the move below, after which `r` must not be read.
    const bool existe = r.existe && !r.error;
    if (leida)
        *leida = std::move(r);
    return existe;
}

bool AjustesMonedas::guarda(const ficheros::LecturaAjustes* leida) const {
    ficheros::ValoresAjustes v;
    const auto fija = [&v](LineaMonedas l, const QVariant& valor) { v.fija(ficheros::campoMonedas(l), valor); };
    fija(LineaMonedas::Nombre1, nombre1);
    fija(LineaMonedas::Nombre2, nombre2);
    // An empty `trabajo` is written as 0, which reads back as currency 2.
    fija(LineaMonedas::Trabajo, vb::Val(trabajo));
    fija(LineaMonedas::Cambio, cambio);
    fija(LineaMonedas::DecimalesArticulo1, decimalesArticulo1);
    fija(LineaMonedas::DecimalesArticulo2, decimalesArticulo2);
    fija(LineaMonedas::DecimalesTotales1, decimalesTotales1);
    fija(LineaMonedas::DecimalesTotales2, decimalesTotales2);
    fija(LineaMonedas::Simbolo1, simbolo1);
    fija(LineaMonedas::Simbolo2, simbolo2);
    // grabaAjustes answers with an error, so its result is negated to get success.
    const bool ok = !ficheros::grabaAjustes(ficheros::declaracionMonedas(), v, ruta(), leida);
    // Done even when the save failed, so the next amount is formatted with what the file really
    // holds.
    olvida();
    return ok;
}

// Both currencies get the same data, so decimals and symbol come out alike whichever one is asked
// for.
AjustesMonedas AjustesMonedas::deUnaMoneda(const QString& nombre, const QString& simbolo, int decimalesArticulo,
                                           int decimalesTotales) {
    AjustesMonedas a;
    a.nombre1 = a.nombre2 = nombre;
    a.trabajo = QStringLiteral("2");
    a.cambio = 1;
    a.decimalesArticulo1 = a.decimalesArticulo2 = decimalesArticulo;
    a.decimalesTotales1 = a.decimalesTotales2 = decimalesTotales;
    a.simbolo1 = a.simbolo2 = simbolo;
    a.lineas = 10;
    return a;
}

int AjustesMonedas::decimalesArticulo(const QString& Tipo_Moneda) const {
    return esMoneda1(Tipo_Moneda) ? decimalesArticulo1 : decimalesArticulo2;
}

int AjustesMonedas::decimalesTotales(const QString& Tipo_Moneda) const {
    return esMoneda1(Tipo_Moneda) ? decimalesTotales1 : decimalesTotales2;
}

int leeDecimales(const QString& linea) {
    return preciosTicket::leeDecimales(linea);
}

QString formatea(double cantidad, int decimales, double* mostrado) {
    return vb::FormatPuntoDecimales(cantidad, decimales, mostrado);
}

namespace {

// The file read once, an eight-line file rewritten in the ten-line layout
// first (and read again, only then).
ficheros::LecturaAjustes leeAlDia() {
    // An eight-line file is converted from this read, and passing `r` to guarda stops a failed
    // read from replacing the file. If the save fails, the second read returns the old eight
    // lines; there is no further try until the next call.
    ficheros::LecturaAjustes r = leeMonedas();
    if (r.error || r.lineasLeidas != kLineasAntiguas)
        return r;
    // The older layout: one name, article decimals on line 5, totals on line 7.
    AjustesMonedas::deUnaMoneda(textoMonedas(r, LineaMonedas::Nombre1), QString(),
                                ficheros::decimalesMonedas(r, LineaMonedas::DecimalesArticulo1),
                                ficheros::decimalesMonedas(r, LineaMonedas::DecimalesTotales1))
        .guarda(&r);
    return leeMonedas();
}

}  // namespace

void Actualiza() {
    (void)leeAlDia();
}

const AjustesMonedas& relee() {
    Cache& c = cache();
    c.ajustes.cargaDe(leeAlDia());
    // Has to come after leeAlDia, whose conversion calls olvida() and would clear the flag. It is
    // set even when no file was found, so the defaults are kept and the file is not looked for at
    // every amount.
    c.valida = true;
    return c.ajustes;
}

const AjustesMonedas& vigentes() {
    const Cache& c = cache();
    return c.valida ? c.ajustes : relee();
}

void olvida() {
    cache().valida = false;
}

// With two decimals for the currency, 3.456 gives "3.46".
QString Formato_Moneda_Articulo(const QString& Tipo_Moneda, double Cantidad) {
    return formatea(Cantidad, vigentes().decimalesArticulo(Tipo_Moneda));
}

QString Formato_Moneda_Final(const QString& Tipo_Moneda, double Cantidad, double* mostrado) {
    return formatea(Cantidad, vigentes().decimalesTotales(Tipo_Moneda), mostrado);
}

void Establece_Valores(ficheros::LecturaAjustes* leida) {
    AjustesMonedas& a = cache().ajustes;
    g_deFichero = a.cargaDe(leeAlDia(), leida);
    // Set after the read for the same reason as in relee().
    cache().valida = true;
    Basico::Nombre_Moneda1 = a.nombre1;
    Basico::Nombre_Moneda2 = a.nombre2;
    // Every reader compares with "1" and "2" and names columns with it.
    Basico::Moneda_Trabajo = esMoneda1(a.trabajo) ? QStringLiteral("1") : QStringLiteral("2");
    // Without its line the rate converts nothing rather than zeroing amounts.
    Basico::Cambio_Monedas = a.lineas >= 4 ? a.cambio : 1.0;
    Basico::Simbolo_Moneda1 = a.simbolo1;
    Basico::Simbolo_Moneda2 = a.simbolo2;
}

bool valoresDeFichero() {
    return g_deFichero;
}

}  // namespace monedas
