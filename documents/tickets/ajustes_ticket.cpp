/*
 * Loads, creates and saves the small .ini files that hold a series' ticket settings. Each kind of
 * file has one declaration listing its lines in order, and reading, writing and conversion to
 * structures all go through it by position. AjustesSerie::lee gathers the files into one object,
 * noting messages and unreadable paths; graba later refuses to write over those paths and replaces
 * the files as one set. aseguraFicherosSerie and its helpers make missing files, from the blank
 * series' copy when there is one and from built-in defaults otherwise. A series that cannot be
 * part of a file name gets an empty path, which stops the writing.
 */
#include "documents/tickets/ajustes_ticket.h"

#include "core/basico/conversiones.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/numeracion/series.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/db/base.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace tickets {

namespace {

using ficheros::DeclaracionAjustes;
using ficheros::LecturaAjustes;
using ficheros::LineaDeclarada;
using ficheros::TipoAjuste;
using ficheros::ValoresAjustes;

// The 16-bit whole numbers the old program stored (flags, options).
constexpr double kMaximoEntero16 = 32767;

LineaDeclarada lineaTexto(const QString& campo) {
    return {campo, TipoAjuste::Texto, QString()};
}

// Without explicit limits the range is -32767 to 32767. The default is widened to qlonglong so
// that the variant holds a whole number of that type.
LineaDeclarada lineaEntera(const QString& campo, int defecto, double minimo = -kMaximoEntero16,
                           double maximo = kMaximoEntero16) {
    return {campo, TipoAjuste::Entero, qlonglong(defecto), minimo, maximo};
}

LineaDeclarada lineaCuenta(const QString& campo, int defecto) {
    return lineaEntera(campo, defecto, -kMaximoCuenta, kMaximoCuenta);
}

LineaDeclarada lineaBloque(const QString& campo) {
    return {campo, TipoAjuste::Bloque, QString(), 0, kMaximoEntero16};
}

LineaDeclarada lineaNumero(const QString& campo) {
    return {campo, TipoAjuste::Numero, 0.0};
}

// A line the file may stop before.
LineaDeclarada opcional(LineaDeclarada l) {
    l.opcional = true;
    return l;
}

const QString kFinalesCampo = QStringLiteral("líneas en blanco tras el ticket");

// The order here is the order of the lines in the file. valoresDe, ajustesDe and
// kPrimeraLineaImpresora depend on these positions, so a line added or moved here must be changed
// there too. The first twelve are the ticket's texts and second currency; the seven from "clase de
// impresora" on are the printer lines.
DeclaracionAjustes declaraConfImp() {
    DeclaracionAjustes d{kConfImpTicket + QStringLiteral(".ini"), {}};
    d.lineas = {lineaTexto(QStringLiteral("nombre de la empresa")),
                lineaBloque(QStringLiteral("datos de la empresa")),
                lineaTexto(QStringLiteral("reseña del número")),
                lineaTexto(QStringLiteral("reseña de la fecha")),
                lineaTexto(QStringLiteral("reseña de la descripción")),
                lineaTexto(QStringLiteral("reseña de la cantidad")),
                lineaTexto(QStringLiteral("reseña del importe")),
                lineaTexto(QStringLiteral("reseña del total")),
                lineaTexto(QStringLiteral("reseña de lo entregado")),
                lineaTexto(QStringLiteral("reseña de la devolución")),
                lineaEntera(QStringLiteral("segunda moneda"), 0),
                lineaBloque(QStringLiteral("mensaje final")),
                lineaEntera(QStringLiteral("clase de impresora"), 0),
                lineaTexto(QStringLiteral("impresora")),
                lineaEntera(QStringLiteral("caracteres por línea"), 0, 1, kMaximoCuenta),
                lineaTexto(QStringLiteral("apertura del cajón")),
                lineaTexto(QStringLiteral("puerto del cajón")),
                lineaEntera(QStringLiteral("apertura al empezar la venta"), 0),
                lineaCuenta(kFinalesCampo, 0)};
    return d;
}

// The first line of the printer lines in the settings file.
constexpr int kPrimeraLineaImpresora = 12;

DeclaracionAjustes declaraCodigos() {
    return {kCodTicket + QStringLiteral(".ini"),
            {lineaTexto(QStringLiteral("inicialización de la impresora")),
             lineaTexto(QStringLiteral("corte de papel")), lineaTexto(QStringLiteral("visor"))}};
}

// The width is declared as text, so it is kept as it was written; only the margin is read as a
// number.
DeclaracionAjustes declaraCar() {
    return {kCarTicket + QStringLiteral(".ini"),
            {lineaTexto(QStringLiteral("ancho")), lineaCuenta(QStringLiteral("margen izquierdo"), kMargenDefecto)}};
}

// Values are stored and fetched by field name, so each element needs names of its own: "negrita
// del elemento 3" must differ from that of element 4.
QString deElemento(const char* que, int k) {
    return QStringLiteral("%1 del elemento %2").arg(QString::fromUtf8(que)).arg(k);
}

DeclaracionAjustes declaraFuentes() {
    DeclaracionAjustes d{kFuentesTicket + QStringLiteral(".ini"),
                         {lineaEntera(QStringLiteral("impresión gráfica"), 0)}};
    // Five lines for each of 13 elements after the first line make 66 in all. valoresDe and
    // fuentesDe walk them in this same order.
    for (int k = 1; k <= 13; ++k)
        d.lineas << lineaEntera(deElemento("negrita", k), 0) << lineaEntera(deElemento("cursiva", k), 0)
                 << lineaTexto(deElemento("fuente", k)) << lineaNumero(deElemento("tamaño", k))
                 << lineaEntera(deElemento("subrayado", k), 0);
    return d;
}

DeclaracionAjustes declaraConceptos() {
    return {kConfConc + QStringLiteral(".ini"), {lineaEntera(QStringLiteral("tipo de conceptos"), 0)}};
}

// The flag is optional and defaults to 1, so a file that holds the client alone is complete.
// aseguraClienteDefecto writes just such a file.
DeclaracionAjustes declaraCliente() {
    return {kClienteDef + QStringLiteral(".ini"),
            {lineaTexto(QStringLiteral("cliente")), opcional(lineaEntera(QStringLiteral("imprime sus datos"), 1))}};
}

bool existe(const QString& ruta) {
    return !ruta.isEmpty() && ficheros::existe(ruta);
}

// A series' file read by its declaration, its messages naming the file as
// it is named.
LecturaAjustes leeDeclarado(const QString& raiz, const QString& ruta) {
    // An empty path has no file name to put in the messages, so the declaration goes as it stands.
    // Otherwise a copy is renamed, because declaracion hands out a shared constant object.
    if (ruta.isEmpty())
        return ficheros::leeAjustes(declaracion(raiz), ruta);
    DeclaracionAjustes d = declaracion(raiz);
    d.fichero = QFileInfo(ruta).fileName();
    return ficheros::leeAjustes(d, ruta);
}

// The settings file starts as a print layout's copy does ("[*1*]", made by
// an older document window): it is no settings file.
bool esDiseno(const LecturaAjustes& l) {
    // Only the first declared line, the company name, is looked at. A file that is missing or
    // could not be read is not taken for a layout.
    return l.existe && !l.error && l.valores.texto(declaracion(kConfImpTicket).lineas.first().campo).trimmed().startsWith(
                                       QStringLiteral("[*1*]"));
}

bool esDiseno(const QString& ruta) {
    return existe(ruta) && esDiseno(leeDeclarado(kConfImpTicket, ruta));
}

// Sets aside a settings file that is a layout copy; true when the file
// (still) is one, so it must not be read as settings.
bool esCopiaDiseno(const QString& serie) {
    const QString ruta = rutaFichero(kConfImpTicket, serie);
    if (!esDiseno(ruta))
        return false;
    // The new name is built as a root with the blank series, so for series "A" it is
    // kConfImpTicket followed by "ADiseno.ini", looked up in the same way as the settings file.
    const QString aparte = rutaFichero(kConfImpTicket + serie + QStringLiteral("Diseno"), QString());
    // A successful rename gives false: the old path is free again and the caller may go on to
    // create real settings there.
    return !ficheros::renombra(ruta, aparte);
}

ValoresAjustes valoresDe(const AjustesTicket& a) {
    const QList<LineaDeclarada>& l = declaracion(kConfImpTicket).lineas;
    // These values must match the declaration in order and number: the loop runs over the declared
    // lines and takes the value at the same index, so a missing one would be read out of range.
    const QVariantList v = {a.nombreEmpresa, a.datosEmpresa, a.resNumero,    a.resFecha,     a.resDescripcion,
                            a.resCantidad,   a.resImporte,   a.resTotal,     a.resEntregado, a.resDevolucion,
                            a.moneda2,       a.mensaje,      a.Opcion,       a.Impresora,    a.Caracteres,
                            a.Apertura,      a.Puerto_Cajon, a.Tipo_Apertura, a.Lineas_Finales};
    ValoresAjustes r;
    for (qsizetype i = 0; i < l.size(); ++i)
        r.fija(l.at(i).campo, v.at(i));
    return r;
}

AjustesTicket ajustesDe(const LecturaAjustes& lectura, QStringList& avisos) {
    const QList<LineaDeclarada>& l = declaracion(kConfImpTicket).lineas;
    const ValoresAjustes& v = lectura.valores;
    // t and n fetch line i, counted from 0, as text and as a whole number.
    const auto t = [&](int i) { return v.texto(l.at(i).campo); };
    const auto n = [&](int i) { return v.entero(l.at(i).campo); };
    AjustesTicket a;
    a.nombreEmpresa = t(0);
    a.datosEmpresa = t(1);
    a.resNumero = t(2);
    a.resFecha = t(3);
    a.resDescripcion = t(4);
    a.resCantidad = t(5);
    a.resImporte = t(6);
    a.resTotal = t(7);
    a.resEntregado = t(8);
    a.resDevolucion = t(9);
    a.moneda2 = n(10);
    a.mensaje = t(11);
    a.Opcion = n(12);
    a.Impresora = t(13);
    a.Caracteres = n(14);
    a.Apertura = t(15).trimmed();
    a.Puerto_Cajon = t(16).trimmed();
    a.Tipo_Apertura = n(17);
    a.Lineas_Finales = n(18);
    // Counts the printer lines the file really holds: all 19 declared lines give 19 - 12 = 7, a
    // file that stops after 15 gives 3, and one that stops among the texts gives 0. Surplus lines
    // are added on top.
    a.lineasImpresora =
        std::max(0, lectura.lineasLeidas - kPrimeraLineaImpresora) + int(lectura.lineasSobrantes.size());
    // The blank lines fed are the number on the file's last line, whichever
    // line that is.
    if (lectura.lineasSobrantes.isEmpty() && lectura.lineasLeidas == l.size()) {
        // The file ends exactly where the declaration does, so its last line is the field already
        // converted.
        a.ultimaLinea = a.Lineas_Finales;
    } else if (lectura.lineasFichero > 0) {
        // The file is shorter or longer than declared, so its raw last line is turned into a
        // number, whatever field it belongs to. One that is not a number gives 0.
        const double cifra = vb::Val(lectura.ultimaLinea.trimmed());
        if (std::isnan(cifra) || std::fabs(cifra) <= kMaximoCuenta) {
            a.ultimaLinea = std::isnan(cifra) ? 0 : vb::CInt(cifra);
        } else {
            // The number is beyond kMaximoCuenta and is not taken. The line is read once more only
            // for the message it adds to avisos; the value goes into nada and is dropped.
            DeclaracionAjustes d = declaracion(kConfImpTicket);
            ValoresAjustes nada;
            ficheros::leeLineaSuelta(d, lectura.lineasFichero, l.last(), lectura.ultimaLinea, nada, avisos);
        }
    }
    return a;
}

ValoresAjustes valoresDe(const CodigosTicket& c) {
    const QList<LineaDeclarada>& l = declaracion(kCodTicket).lineas;
    ValoresAjustes r;
    r.fija(l.at(0).campo, c.Inicio);
    r.fija(l.at(1).campo, c.Corte);
    r.fija(l.at(2).campo, c.Visor);
    return r;
}

ValoresAjustes valoresDe(const FuentesTicket& f) {
    const QList<LineaDeclarada>& l = declaracion(kFuentesTicket).lineas;
    ValoresAjustes r;
    r.fija(l.at(0).campo, f.Impresora_Grafica);
    for (int k = 1, i = 1; k <= 13; ++k) {
        const FuenteTicket& e = f.Letras_Ticket[size_t(k)];
        r.fija(l.at(i++).campo, e.Negrita ? 1 : 0);
        r.fija(l.at(i++).campo, e.Cursiva ? 1 : 0);
        r.fija(l.at(i++).campo, e.Nombre);
        r.fija(l.at(i++).campo, e.Tamano);
        r.fija(l.at(i++).campo, e.Subrayada ? 1 : 0);
    }
    return r;
}

FuentesTicket fuentesDe(const ValoresAjustes& v) {
    const QList<LineaDeclarada>& l = declaracion(kFuentesTicket).lineas;
    FuentesTicket r;
    r.Impresora_Grafica = v.entero(l.at(0).campo);
    for (int k = 1, i = 1; k <= 13; ++k) {
        FuenteTicket& e = r.Letras_Ticket[size_t(k)];
        // Only 1 turns a style on; any other number reads as off, and valoresDe writes it back as
        // 0.
        e.Negrita = v.entero(l.at(i++).campo) == 1;
        e.Cursiva = v.entero(l.at(i++).campo) == 1;
        e.Nombre = v.texto(l.at(i++).campo);
        e.Tamano = v.numero(l.at(i++).campo);
        e.Subrayada = v.entero(l.at(i++).campo) == 1;
    }
    return r;
}

ValoresAjustes valoresDeLineas(const QString& raiz, const QVariantList& valores) {
    const QList<LineaDeclarada>& l = declaracion(raiz).lineas;
    ValoresAjustes r;
    // Stops at the shorter list, so trailing lines may be left without a value.
    // aseguraClienteDefecto relies on this: it passes the client and leaves the flag unset.
    for (qsizetype i = 0; i < l.size() && i < valores.size(); ++i)
        r.fija(l.at(i).campo, valores.at(i));
    return r;
}

// Writes one of a series' files by its declaration; false when it could
// not be written.
bool grabaDeclarado(const QString& raiz, const ValoresAjustes& v, const QString& ruta) {
    // grabaAjustes gives a result only when something went wrong, hence the negation. An empty
    // path counts as a failure and nothing is tried.
    return !ruta.isEmpty() && !ficheros::grabaAjustes(declaracion(raiz), v, ruta);
}

// With any Opcion but 1, Impresora is not taken for an installed printer's name: porDefecto, for
// one, puts a port there with Opcion 2.
QString impresoraDe(const std::optional<AjustesTicket>& a) {
    return a && a->Opcion == 1 ? a->Impresora : QString();
}

// Printer line 3, when the settings hold it.
int caracteresDe(const std::optional<AjustesTicket>& a) {
    // A file too short to hold the width gives 0, as does a series without settings.
    return a && a->lineasImpresora >= 3 ? a->Caracteres : 0;
}

// The display setting split into its port choice and width.
std::pair<QString, QString> visorDe(const CodigosTicket& c) {
    const QString& v = c.Visor;
    // "COM2^40" splits into "COM2" and "40". Without a "^" the width is a null text, which
    // caracteresVisor tells apart from one that is there but empty.
    const qsizetype i = v.indexOf(u'^');
    return {i < 0 ? v : v.left(i), i < 0 ? QString() : v.mid(i + 1)};
}

}  // namespace

const ficheros::DeclaracionAjustes& declaracion(const QString& raiz) {
    // Built once, on the first call, and kept until the program ends, so references to these stay
    // valid. A root that matches none of the names below gets the settings file's declaration.
    static const DeclaracionAjustes confImp = declaraConfImp(), codigos = declaraCodigos(), car = declaraCar(),
                                    fuentes = declaraFuentes(), conceptos = declaraConceptos(),
                                    cliente = declaraCliente();
    if (raiz == kCodTicket)
        return codigos;
    if (raiz == kCarTicket)
        return car;
    if (raiz == kFuentesTicket)
        return fuentes;
    if (raiz == kConfConc)
        return conceptos;
    if (raiz == kClienteDef)
        return cliente;
    if (raiz == kLogoTicket)
        return declaracionLogo(int(ModoLogo::Ticket));
    return confImp;
}

int cuentaLeida(const QString& linea) {
    const double v = vb::Val(linea.trimmed());
    if (std::isnan(v))
        return 0;
    // Clamped before the conversion, so a huge number gives kMaximoCuenta instead of overflowing.
    // The NaN test has to come first, since clamp would let a NaN through.
    return vb::CInt(std::clamp(v, -double(kMaximoCuenta), double(kMaximoCuenta)));
}

QString nombreFichero(const QString& raiz, const QString& serie) {
    // The empty result is the signal for a refused series; rutaFichero passes it on and the
    // writers stop at it. The blank series is accepted and gives the root followed by ".ini".
    if (!series::nombreSeguro(serie))
        return QString();
    return raiz + serie + QStringLiteral(".ini");
}

QString rutaFichero(const QString& raiz, const QString& serie) {
    const QString nombre = nombreFichero(raiz, serie);
    if (nombre.isEmpty())
        return QString();
    // The client file is looked up by its name alone and the logo has its own rule; the others go
    // through the local file path first.
    if (raiz == kClienteDef)
        return ficheros::buscaNombre(nombre);
    if (raiz == kLogoTicket)
        return ficheroLogo(int(ModoLogo::Ticket), serie);
    return ficheros::buscaNombre(Basico::Ruta_Fichero_Local(nombre));
}

QString avisoNoGuardado(const QString& ruta, const QString& motivo) {
    QString porque = motivo;
    // With no reason given, one is looked for from the broadest cause to the narrowest: a missing
    // folder, a folder that cannot be written to, and then a general failure.
    if (porque.isEmpty()) {
        const QFileInfo f(ruta);
        const QString carpeta = f.absolutePath();
        if (!ficheros::existeCarpeta(carpeta))
            porque = QStringLiteral("la carpeta %1 no existe").arg(carpeta);
        else if (!ficheros::puedeEscribirEn(carpeta))
            porque = QStringLiteral("no se puede escribir en la carpeta %1").arg(carpeta);
        else
            porque = QStringLiteral("no se ha podido escribir el fichero");
    }
    return QStringLiteral("No se ha podido guardar %1: %2").arg(QFileInfo(ruta).fileName(), porque);
}

AjustesTicket AjustesTicket::porDefecto(const QStringList& impresoras) {
    AjustesTicket a;
    a.nombreEmpresa = QStringLiteral("M I   E M P R E S A");
    a.datosEmpresa = QStringLiteral("C.I.F.: XXXXXXXX\r\nC/ Mayor, 1\r\nTfno.: 900 000 000");
    a.resNumero = QStringLiteral("N. Ticket: ");
    a.resFecha = QStringLiteral("Fecha: ");
    a.resDescripcion = QStringLiteral("Descripción");
    a.resCantidad = QStringLiteral("Cantidad");
    a.resImporte = QStringLiteral("Importe");
    a.resTotal = QStringLiteral("TOTAL TICKET: ");
    a.resEntregado = QStringLiteral("Entregado:");
    a.resDevolucion = QStringLiteral("Devolución:");
    a.moneda2 = 1;
    a.mensaje = QStringLiteral("IVA INCLUIDO\r\nGRACIAS POR SU VISITA");
    // Without an installed printer, option 2 goes with a port name in Impresora. Option 1 goes
    // with the first printer in the list, and impresoraDe returns a name only for that option.
    a.Opcion = impresoras.isEmpty() ? 2 : 1;
    a.Impresora = impresoras.isEmpty() ? QStringLiteral("LPT1 (Paralelo)") : impresoras.first();
    a.Caracteres = 30;
    // No drawer until one is chosen in the printer dialog: the first
    // installed printer is as likely an office printer or a PDF queue as the
    // till's, and a drawer code sent there raw wastes a blank sheet.
    a.Apertura = kSinApertura;
    a.Puerto_Cajon = kConectadoImpresora;
    a.Tipo_Apertura = 0;
    a.Lineas_Finales = 0;
    // Set as for a complete file of seven printer lines; with fewer, caracteresDe and
    // abreCajonAlInicio would ignore the values set above.
    a.lineasImpresora = 7;
    a.ultimaLinea = 0;
    return a;
}

CodigosTicket CodigosTicket::porDefecto() {
    return {kInicioEstandar, kSinCorte, kSinVisor};
}

Basico::Tipo_Letra aTipoLetra(const FuenteTicket& f) {
    Basico::Tipo_Letra l;
    l.Nombre = f.Nombre;
    l.Negrita = f.Negrita;
    l.Cursiva = f.Cursiva;
    l.Subrayada = f.Subrayada;
    l.Tamano = f.Tamano;
    return l;
}

FuenteTicket deTipoLetra(const Basico::Tipo_Letra& t) {
    FuenteTicket f;
    f.Nombre = t.Nombre;
    f.Negrita = t.Negrita;
    f.Cursiva = t.Cursiva;
    f.Subrayada = t.Subrayada;
    f.Tamano = t.Tamano;
    return f;
}

QStringList impresorasInstaladas() {
    return impresion::impresora().impresoras();
}

QString AjustesSerie::impresora() const {
    return impresoraDe(ajustes);
}

QString AjustesSerie::puertoVisor() const {
    const QString eleccion = visorDe(codigos).first.trimmed();
    if (eleccion.isEmpty() || eleccion == kSinVisor)
        return QString();
    // Only the first word is the port: "COM1 (Serie)" gives "COM1".
    return eleccion.section(u' ', 0, 0);
}

int AjustesSerie::caracteresVisor() const {
    const auto [eleccion, ancho] = visorDe(codigos);
    // No display, or a setting without "^", gives 20 characters. "COM2^40" gives 40, and "COM2^"
    // gives 0 because its width is present but empty.
    if (eleccion.trimmed() == kSinVisor || ancho.isNull())
        return 20;
    return cuentaLeida(ancho);
}

bool AjustesSerie::abreCajonAlInicio() const {
    // The opening type is the sixth printer line, so a file that stops before it does not open the
    // drawer.
    return ajustes && ajustes->lineasImpresora >= 6 && ajustes->Tipo_Apertura == 1;
}

AjustesSerie AjustesSerie::lee(const QString& serie) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    return lee(serie, ventas);
}

AjustesSerie AjustesSerie::leeFicheros(const QString& serie) {
    // This connection is not opened, so the steps of lee that depend on the database are skipped
    // and only the files are read.
    db::Base ninguna;
    return lee(serie, ninguna);
}

QStringList AjustesSerie::ficheros(const QString& serie) {
    QStringList r;
    // These are the files graba checks and writes. The logo is left out, as graba does not save
    // it.
    for (const QString& raiz : {kConfImpTicket, kCodTicket, kCarTicket, kFuentesTicket, kClienteDef, kConfConc})
        r.append(rutaFichero(raiz, serie));
    return r;
}

AjustesSerie AjustesSerie::lee(const QString& serie, db::Base& ventas) {
    AjustesSerie a;
    a.serie = serie;
    // Each file read once; what could not be read is remembered so the
    // settings window never writes defaults over it.
    const auto leeUno = [&a, &serie](const QString& raiz, const QString& deSerie) {
        const QString ruta = rutaFichero(raiz, deSerie);
        LecturaAjustes l = leeDeclarado(raiz, ruta);
        // Only this series' own files are listed. The default series' client file may be read as
        // well, but graba does not write it, so its failure must not block saving.
        if (l.error && deSerie == serie)
            a.ilegibles.append(ruta);
        // A layout copy is no settings file: its lines say nothing.
        if (!l.aviso().isEmpty() && !(raiz == kConfImpTicket && esDiseno(l)))
            a.avisos.append(l.aviso());
        return l;
    };
    // Cliente_Def: whether the client's data print (false without the file,
    // true when it stops before the flag).
    const auto imprimeDatos = [](const LecturaAjustes& l) {
        return l.existe && !l.error && l.valores.entero(declaracion(kClienteDef).lineas.at(1).campo) == 1;
    };
    if (ventas.estaAbierta()) {
        a.serieDefecto = series::serieDefecto(ventas);
        a.imprimeSerie = series::imprimeSerie(ventas, serie);
        // When this is the default series, its client file is read further down and the flag is
        // taken from there, so the file is not read twice and its message is not repeated.
        if (a.serieDefecto != serie)
            a.imprimeDatosCliente = imprimeDatos(leeUno(kClienteDef, a.serieDefecto));
    }
    const bool segura = series::nombreSeguro(serie);

    const LecturaAjustes confImp = leeUno(kConfImpTicket, serie);
    // ajustes stays empty when the file is missing, unreadable or a layout copy. graba then leaves
    // that file out of its set.
    if (confImp.existe && !confImp.error && !esDiseno(confImp))
        a.ajustes = ajustesDe(confImp, a.avisos);
    a.caracteres = caracteresDe(a.ajustes);

    const LecturaAjustes cod = leeUno(kCodTicket, serie);
    // Tells codes read from a file apart from those the object starts with.
    a.hayCodigos = cod.existe && !cod.error;
    if (a.hayCodigos) {
        const QList<LineaDeclarada>& l = declaracion(kCodTicket).lineas;
        a.codigos = {cod.valores.texto(l.at(0).campo), cod.valores.texto(l.at(1).campo).trimmed(),
                     cod.valores.texto(l.at(2).campo).trimmed()};
    }

    const LecturaAjustes car = leeUno(kCarTicket, serie);
    // A series that cannot name a file prints with margin 0. With a valid name but no readable
    // file, the margin the object started with stays.
    if (!segura)
        a.margen = 0;
    else if (car.existe && !car.error)
        a.margen = car.valores.entero(declaracion(kCarTicket).lineas.at(1).campo);
    if (car.existe && !car.error)
        a.anchoCar = car.valores.texto(declaracion(kCarTicket).lineas.at(0).campo);

    const LecturaAjustes conc = leeUno(kConfConc, serie);
    if (conc.existe && !conc.error)
        a.tipoConceptos = conc.valores.entero(declaracion(kConfConc).lineas.at(0).campo);

    const LecturaAjustes fuentes = leeUno(kFuentesTicket, serie);
    if (fuentes.existe && !fuentes.error)
        a.fuentes = fuentesDe(fuentes.valores);
    a.grafica = a.fuentes.Impresora_Grafica == 1;

    const LecturaAjustes cliente = leeUno(kClienteDef, serie);
    const QList<LineaDeclarada>& lc = declaracion(kClienteDef).lineas;
    // No value means the client is not known, because the name is refused or the file failed. A
    // file that simply does not exist gives the client it would be created with.
    if (!segura || cliente.error)
        a.cliente = std::nullopt;
    else if (!cliente.existe)
        a.cliente = kClienteVentas;  // what the file is made with
    else
        a.cliente = cliente.valores.texto(lc.at(0).campo);
    a.imprimeCliente = imprimeDatos(cliente);
    if (ventas.estaAbierta() && a.serieDefecto == serie)
        a.imprimeDatosCliente = a.imprimeCliente;

    const LecturaAjustes logo = leeUno(kLogoTicket, serie);
    if (logo.existe && !logo.error)
        a.logo = logoDe(logo.valores, int(ModoLogo::Ticket));
    return a;
}

std::optional<QString> AjustesSerie::graba() const {
    if (nombreFichero(kConfImpTicket, serie).isEmpty())
        return avisoNoGuardado(kConfImpTicket + serie + QStringLiteral(".ini"),
                               QStringLiteral("la serie no puede formar parte de un nombre de fichero"));
    // Every path is checked before anything is written, so one bad file stops the save with the
    // others untouched.
    for (const QString& ruta : ficheros(serie)) {
        if (const std::optional<QString> raro = ficheros::noEsFicheroNormal(ruta))
            return avisoNoGuardado(ruta, *raro);
        if (ilegibles.contains(ruta))
            return avisoNoGuardado(ruta, QStringLiteral("no se pudo leer y se perdería lo que tiene"));
    }
    // Runs after the checks and before the replacement, so a layout copy is set aside first and
    // not overwritten by the new settings.
    aseguraFicherosSerie(serie);

    const auto escribe = [](const QString& raiz, ValoresAjustes v) {
        // The root and values are captured by copy because the writer runs later, inside
        // reemplazaVarios. It writes to the path it is handed, which need not be the final one.
        return [raiz, v = std::move(v)](const QString& r) { return grabaDeclarado(raiz, v, r); };
    };
    // The six as one: a series half new would print with settings that
    // never went together.
    QList<ficheros::Reemplazo> seis;
    // Without settings in memory only the other five files are replaced.
    if (ajustes)
        seis.append({rutaFichero(kConfImpTicket, serie), escribe(kConfImpTicket, valoresDe(*ajustes))});
    seis.append({rutaFichero(kCodTicket, serie), escribe(kCodTicket, valoresDe(codigos))});
    seis.append({rutaFichero(kCarTicket, serie), escribe(kCarTicket, valoresDeLineas(kCarTicket, {anchoCar, margen}))});
    seis.append({rutaFichero(kFuentesTicket, serie), escribe(kFuentesTicket, valoresDe(fuentes))});
    // A client that is not known is written as an empty text, and the flag is always written,
    // unlike in the file aseguraClienteDefecto makes.
    seis.append({rutaFichero(kClienteDef, serie),
                 escribe(kClienteDef, valoresDeLineas(kClienteDef, {cliente.value_or(QString()), imprimeCliente ? 1 : 0}))});
    // A negative concept type is stored as 0.
    seis.append({rutaFichero(kConfConc, serie),
                 escribe(kConfConc, valoresDeLineas(kConfConc, {std::max(0, tipoConceptos)}))});
    QString fallido;
    if (!ficheros::reemplazaVarios(seis, &fallido))
        return avisoNoGuardado(fallido);
    return std::nullopt;
}

bool copiaModelo(const QString& serie) {
    const QString destino = rutaFichero(kConfImpTicket, serie);
    const QString modelo = rutaFichero(kConfImpTicket, QString());
    // The model is the blank series' file, so the blank series cannot copy itself. esCopiaDiseno
    // comes before the existence test because it may move the model away; false then sends
    // creaTicket on to the defaults.
    if (destino.isEmpty() || serie.isEmpty() || esCopiaDiseno(QString()) || !existe(modelo))
        return false;
    // True tells creaTicket to write no defaults; here it keeps them away from a series with a
    // file that is not a plain one.
    if (avisoFicheros(serie))
        return true;
    // The printer codes are copied only once the settings are, and their absence or failure does
    // not change the result.
    if (ficheros::copia(modelo, destino)) {
        const QString codigos = rutaFichero(kCodTicket, QString());
        if (existe(codigos))
            (void)ficheros::copia(codigos, rutaFichero(kCodTicket, serie));
    }
    return true;
}

void creaTicket(const QString& serie) {
    const QString destino = rutaFichero(kConfImpTicket, serie);
    // Tested in this order so that the model is not copied until the name and the files have been
    // accepted.
    if (destino.isEmpty() || avisoFicheros(serie) || copiaModelo(serie))
        return;
    if (grabaDeclarado(kConfImpTicket, valoresDe(AjustesTicket::porDefecto(impresorasInstaladas())), destino))
        (void)grabaDeclarado(kCodTicket, valoresDe(CodigosTicket::porDefecto()), rutaFichero(kCodTicket, serie));
}

void aseguraFicherosSerie(const QString& serie) {
    // A series with a file that is not a plain file is refused whole: the
    // print says which, and nothing of it is made until it is mended.
    if (avisoFicheros(serie))
        return;
    if (esCopiaDiseno(serie))
        return;  // could not be set aside: left as it is, defaults apply
    // Also reached after a layout copy has been set aside: its path is free again, so new settings
    // are made there.
    if (!existe(rutaFichero(kConfImpTicket, serie)))
        creaTicket(serie);
    // The left margin's file, completed when it stops before the margin.
    const QString car = rutaFichero(kCarTicket, serie);
    if (car.isEmpty())
        return;
    const LecturaAjustes l = leeDeclarado(kCarTicket, car);
    // An unreadable file is left alone, and one with both lines is complete. A file holding only
    // "30" is rewritten as 30 with the default margin; with no file, the width is "25".
    if (l.error || (l.existe && l.lineasLeidas >= 2))
        return;
    const QString ancho = l.existe ? l.valores.texto(declaracion(kCarTicket).lineas.at(0).campo) : QStringLiteral("25");
    (void)grabaDeclarado(kCarTicket, valoresDeLineas(kCarTicket, {ancho, kMargenDefecto}), car);
}

bool aseguraClienteDefecto(const QString& serie) {
    const QString ruta = rutaFichero(kClienteDef, serie);
    if (ruta.isEmpty() || avisoFicheros(serie))
        return false;
    // An existing file is a success whatever it holds; its content is not looked at here.
    if (existe(ruta))
        return true;
    // Made with the client alone: its data print.
    return grabaDeclarado(kClienteDef, valoresDeLineas(kClienteDef, {kClienteVentas}), ruta);
}

std::optional<QString> avisoFicheros(const QString& serie) {
    // Stops at the first file that is not a plain one and names it. The makers of files in this
    // module ask here before they write.
    for (const QString& raiz : {kConfImpTicket, kCodTicket, kCarTicket, kFuentesTicket, kConfConc, kClienteDef}) {
        const QString ruta = rutaFichero(raiz, serie);
        if (const std::optional<QString> raro = ficheros::noEsFicheroNormal(ruta))
            return QStringLiteral("%1 %2.").arg(QFileInfo(ruta).fileName(), *raro);
    }
    return std::nullopt;
}

QString resenaDependiente(const QString& mensaje) {
    // The part before the first "^" is the assistant's label: "Atendido por ^Gracias" gives
    // "Atendido por ". Without a "^" there is no label.
    const qsizetype i = mensaje.indexOf(u'^');
    return i < 0 ? QString() : mensaje.left(i);
}

QString mensajeFinal(const QString& mensaje) {
    const qsizetype i = mensaje.indexOf(u'^');
    // The same "^" splits off the closing text, "Gracias" in that example. A message without it is
    // closing text as a whole, and further "^" signs stay in it.
    return i < 0 ? mensaje : mensaje.mid(i + 1);
}

}  // namespace tickets
