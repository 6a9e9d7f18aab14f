#include "documents/tickets/ajustes_ticket.h"

#include "core/basico/conversiones.h"
#include "core/datos/bases.h"
#include "core/datos/rutas.h"
#include "documents/numeracion/series.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/db/base.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace tickets {

namespace {

int entero(const QString& linea) { return cuentaLeida(linea); }

QStringList lineasDe(const QString& ruta, bool* ok = nullptr) {
    ficheros::LectorAjustes f(ruta);
    if (ok)
        *ok = f.abierto();
    return f.abierto() ? f.leeLineasHastaFin() : QStringList();
}

bool escribeLineas(const QString& ruta, const QStringList& lineas) {
    if (ruta.isEmpty())
        return false;
    ficheros::EscritorAjustes f(ruta);
    for (const QString& l : lineas)
        f.imprime(l);
    return f.cierra();
}

// Reads a count and that many lines, joined by CR LF.
QString leeBloque(const QStringList& l, qsizetype& i) {
    const int n = i < l.size() ? entero(l.at(i)) : 0;
    ++i;
    QStringList partes;
    for (int k = 0; k < n && i < l.size(); ++k, ++i)
        partes.append(l.at(i));
    return partes.join(kCrLf);
}

void anadeBloque(QStringList& l, const QString& texto) {
    const QStringList partes = ficheros::lineasDeBloque(texto);
    l.append(QString::number(partes.size()));
    l.append(partes);
}

bool existe(const QString& ruta) {
    return !ruta.isEmpty() && ficheros::existe(ruta);
}

// Something that is not a plain file stands at the path (a FIFO, a device,
// a folder, a link to one): it is never read, made or replaced.
bool ocupado(const QString& ruta) {
    return ficheros::noEsFicheroNormal(ruta).has_value();
}

QString impresoraDe(const std::optional<AjustesTicket>& a) {
    return a && a->Opcion == 1 ? a->Impresora : QString();
}

// Printer line 3, when the settings hold it.
int caracteresDe(const std::optional<AjustesTicket>& a) {
    return a && a->lineasImpresora >= 3 ? a->Caracteres : 0;
}

}  // namespace

int cuentaLeida(const QString& linea) {
    const double v = vb::Val(linea.trimmed());
    if (std::isnan(v))
        return 0;
    return vb::CInt(std::clamp(v, -double(kMaximoCuenta), double(kMaximoCuenta)));
}

QString nombreFichero(const QString& raiz, const QString& serie) {
    if (!series::nombreSeguro(serie))
        return QString();
    return raiz + serie + QStringLiteral(".ini");
}

QString rutaFichero(const QString& raiz, const QString& serie) {
    const QString nombre = nombreFichero(raiz, serie);
    if (nombre.isEmpty())
        return QString();
    if (raiz == kClienteDef)
        return ficheros::buscaNombre(nombre);
    return ficheros::buscaNombre(Basico::Ruta_Fichero_Local(nombre));
}

QString avisoNoGuardado(const QString& ruta, const QString& motivo) {
    QString porque = motivo;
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
    a.lineasImpresora = 7;
    a.ultimaLinea = 0;
    return a;
}

std::optional<AjustesTicket> AjustesTicket::lee(const QString& ruta) {
    bool ok = false;
    const QStringList l = lineasDe(ruta, &ok);
    if (!ok)
        return std::nullopt;
    AjustesTicket a;
    qsizetype i = 0;
    auto linea = [&]() { return i < l.size() ? l.at(i++) : (++i, QString()); };
    a.nombreEmpresa = linea();
    a.datosEmpresa = leeBloque(l, i);
    a.resNumero = linea();
    a.resFecha = linea();
    a.resDescripcion = linea();
    a.resCantidad = linea();
    a.resImporte = linea();
    a.resTotal = linea();
    a.resEntregado = linea();
    a.resDevolucion = linea();
    a.moneda2 = entero(linea());
    a.mensaje = leeBloque(l, i);
    a.lineasImpresora = int(std::max<qsizetype>(0, l.size() - i));
    a.Opcion = entero(linea());
    a.Impresora = linea();
    a.Caracteres = entero(linea());
    a.Apertura = linea().trimmed();
    a.Puerto_Cajon = linea().trimmed();
    a.Tipo_Apertura = entero(linea());
    a.Lineas_Finales = entero(linea());
    a.ultimaLinea = l.isEmpty() ? 0 : entero(l.last());
    return a;
}

bool AjustesTicket::graba(const QString& ruta) const {
    QStringList l;
    l << nombreEmpresa;
    anadeBloque(l, datosEmpresa);
    l << resNumero << resFecha << resDescripcion << resCantidad << resImporte << resTotal << resEntregado
      << resDevolucion << QString::number(moneda2);
    anadeBloque(l, mensaje);
    l << QString::number(Opcion) << Impresora << QString::number(Caracteres) << Apertura << Puerto_Cajon
      << QString::number(Tipo_Apertura) << QString::number(Lineas_Finales);
    return escribeLineas(ruta, l);
}

CodigosTicket CodigosTicket::porDefecto() {
    return {kInicioEstandar, kSinCorte, kSinVisor};
}

CodigosTicket CodigosTicket::lee(const QString& ruta) {
    const QStringList l = lineasDe(ruta);
    CodigosTicket c;
    c.Inicio = l.value(0);
    c.Corte = l.value(1).trimmed();
    c.Visor = l.value(2).trimmed();
    return c;
}

bool CodigosTicket::graba(const QString& ruta) const {
    return escribeLineas(ruta, {Inicio, Corte, Visor});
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

std::optional<FuentesTicket> FuentesTicket::lee(const QString& ruta) {
    if (!existe(ruta))
        return std::nullopt;
    bool ok = false;
    const QStringList l = lineasDe(ruta, &ok);
    if (!ok)
        return std::nullopt;
    FuentesTicket r;
    r.Impresora_Grafica = entero(l.value(0));
    int i = 1;
    for (int k = 1; k <= 13; ++k) {
        FuenteTicket& f = r.Letras_Ticket[k];
        f.Negrita = entero(l.value(i++)) == 1;
        f.Cursiva = entero(l.value(i++)) == 1;
        f.Nombre = l.value(i++);
        f.Tamano = vb::Val(l.value(i++).trimmed());
        f.Subrayada = entero(l.value(i++)) == 1;
    }
    return r;
}

bool FuentesTicket::graba(const QString& ruta) const {
    auto bandera = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList l{QString::number(Impresora_Grafica)};
    for (int k = 1; k <= 13; ++k) {
        const FuenteTicket& f = Letras_Ticket[k];
        l << bandera(f.Negrita) << bandera(f.Cursiva) << f.Nombre << Basico::Numero_SQL(f.Tamano)
          << bandera(f.Subrayada);
    }
    return escribeLineas(ruta, l);
}

QStringList impresorasInstaladas() {
    return impresion::impresora().impresoras();
}

QString AjustesSerie::impresora() const {
    return impresoraDe(ajustes);
}

AjustesSerie AjustesSerie::lee(const QString& serie) {
    db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    return lee(serie, ventas);
}

AjustesSerie AjustesSerie::lee(const QString& serie, db::Base& ventas) {
    AjustesSerie a;
    if (ventas.estaAbierta()) {
        a.serieDefecto = series::serieDefecto(ventas);
        a.imprimeSerie = series::imprimeSerie(ventas, serie);
        a.imprimeDatosCliente = confTicket::Imprime_Datos_Cliente(a.serieDefecto);
    }
    a.serie = serie;
    a.ajustes = confTicket::Ajustes(serie);
    a.codigos = confTicket::Codigos(serie);
    a.caracteres = caracteresDe(a.ajustes);
    a.margen = confTicket::Devuelve_Margen_Ticket(serie);
    a.tipoConceptos = confTicket::Tipo_Conceptos(serie);
    a.fuentes = confTicket::Lee_Fuentes_Ticket(serie);
    a.grafica = a.fuentes.Impresora_Grafica == 1;  // as Es_Impresion_Grafica
    return a;
}

namespace confTicket {

namespace {

// The settings file starts as a print layout's copy does ("[*1*]", made by
// an older document window): it is no settings file.
bool esDiseno(const QString& ruta) {
    if (!existe(ruta))
        return false;
    ficheros::LectorAjustes f(ruta);
    return f.leeLinea().trimmed().startsWith(QStringLiteral("[*1*]"));
}

// Sets aside a settings file that is a layout copy; true when the file
// (still) is one, so it must not be read as settings.
bool esCopiaDiseno(const QString& serie) {
    const QString ruta = rutaFichero(kConfImpTicket, serie);
    if (!esDiseno(ruta))
        return false;
    const QString aparte = rutaFichero(kConfImpTicket + serie + QStringLiteral("Diseno"), QString());
    return !ficheros::renombra(ruta, aparte);
}

AjustesTicket ajustesODefecto(const QString& serie) {
    return Ajustes(serie).value_or(AjustesTicket{});
}

}  // namespace

bool Copia_Modelo(const QString& serie) {
    const QString destino = rutaFichero(kConfImpTicket, serie);
    const QString modelo = rutaFichero(kConfImpTicket, QString());
    if (destino.isEmpty() || serie.isEmpty() || esCopiaDiseno(QString()) || !existe(modelo))
        return false;
    if (ocupado(destino))
        return true;
    if (ficheros::copia(modelo, destino)) {
        const QString codigos = rutaFichero(kCodTicket, QString());
        if (existe(codigos))
            (void)ficheros::copia(codigos, rutaFichero(kCodTicket, serie));
    }
    return true;
}

void Crea_Ticket(const QString& serie) {
    const QString destino = rutaFichero(kConfImpTicket, serie);
    if (destino.isEmpty() || ocupado(destino) || Copia_Modelo(serie))
        return;
    if (AjustesTicket::porDefecto(impresorasInstaladas()).graba(destino))
        (void)CodigosTicket::porDefecto().graba(rutaFichero(kCodTicket, serie));
}

void Asegura_Fichero_Serie(const QString& serie) {
    if (esCopiaDiseno(serie))
        return;  // could not be set aside: left as it is, defaults apply
    if (!existe(rutaFichero(kConfImpTicket, serie)))
        Crea_Ticket(serie);
    // The left margin's file, completed when it stops before the margin.
    const QString car = rutaFichero(kCarTicket, serie);
    if (car.isEmpty() || ocupado(car))
        return;
    if (!existe(car)) {
        (void)escribeLineas(car, {QStringLiteral("25"), QString::number(kMargenDefecto)});
        return;
    }
    const QStringList l = lineasDe(car);
    if (l.size() < 2)
        (void)escribeLineas(car, {l.value(0), QString::number(kMargenDefecto)});
}

bool Asegura_Cliente_Defecto(const QString& serie) {
    const QString ruta = rutaFichero(kClienteDef, serie);
    return !ruta.isEmpty() && !ocupado(ruta) && (existe(ruta) || escribeLineas(ruta, {kClienteVentas}));
}

std::optional<QString> avisoFicheros(const QString& serie) {
    for (const QString& raiz : {kConfImpTicket, kCodTicket, kCarTicket, kFuentesTicket, kConfConc, kClienteDef}) {
        const QString ruta = rutaFichero(raiz, serie);
        if (const std::optional<QString> raro = ficheros::noEsFicheroNormal(ruta))
            return QStringLiteral("%1 %2").arg(QFileInfo(ruta).fileName(), *raro);
    }
    return std::nullopt;
}

std::optional<AjustesTicket> Ajustes(const QString& serie) {
    const QString ruta = rutaFichero(kConfImpTicket, serie);
    if (!existe(ruta) || esDiseno(ruta))
        return std::nullopt;
    return AjustesTicket::lee(ruta);
}

CodigosTicket Codigos(const QString& serie) {
    const QString ruta = rutaFichero(kCodTicket, serie);
    return ruta.isEmpty() ? CodigosTicket{} : CodigosTicket::lee(ruta);
}

std::optional<QString> Devuelve_Cliente_Defecto(const QString& serie) {
    const QString ruta = rutaFichero(kClienteDef, serie);
    if (ruta.isEmpty())
        return std::nullopt;
    if (!existe(ruta))
        return kClienteVentas;  // what the file is made with
    bool ok = false;
    const QStringList l = lineasDe(ruta, &ok);
    if (!ok)
        return std::nullopt;
    return l.value(0);
}

bool Imprime_Datos_Cliente(const QString& serie) {
    const QString ruta = rutaFichero(kClienteDef, serie);
    if (!existe(ruta))
        return false;
    const QStringList l = lineasDe(ruta);
    return l.size() < 2 || entero(l.at(1)) == 1;
}

int Tipo_Conceptos(const QString& serie) {
    const QString ruta = rutaFichero(kConfConc, serie);
    return existe(ruta) ? entero(lineasDe(ruta).value(0)) : 0;
}

bool Ticket_Ampliado(const QString& serie) {
    return Tipo_Conceptos(serie) != 0;
}

bool Imprime_Codigo(const QString& serie) {
    return Tipo_Conceptos(serie) == 2;
}

bool Es_Impresion_Grafica(const QString& serie) {
    return Lee_Fuentes_Ticket(serie).Impresora_Grafica == 1;
}

QString Devuelve_Impresora(const QString& serie) {
    return impresoraDe(Ajustes(serie));
}

FuentesTicket Lee_Fuentes_Ticket(const QString& serie) {
    return FuentesTicket::lee(rutaFichero(kFuentesTicket, serie)).value_or(FuentesTicket{});
}

int Devuelve_Caracteres_Ticket(const QString& serie) {
    return caracteresDe(Ajustes(serie));
}

int Devuelve_Caracteres_Ticket_Ant() {
    return Devuelve_Caracteres_Ticket(series::serieDefecto());
}

QString Devuelve_Resena_Dependiente(const QString& Cadena) {
    const qsizetype i = Cadena.indexOf(u'^');
    return i < 0 ? QString() : Cadena.left(i);
}

QString Devuelve_Mensaje(const QString& Cadena) {
    const qsizetype i = Cadena.indexOf(u'^');
    return i < 0 ? Cadena : Cadena.mid(i + 1);
}

int Devuelve_Margen_Ticket(const QString& serie) {
    const QString ruta = rutaFichero(kCarTicket, serie);
    if (ruta.isEmpty())
        return 0;
    const QStringList l = existe(ruta) ? lineasDe(ruta) : QStringList();
    return l.size() < 2 ? kMargenDefecto : entero(l.at(1));
}

namespace {
// The display setting split into its port choice and width.
std::pair<QString, QString> visor(const QString& serie) {
    const QString v = Codigos(serie).Visor;
    const qsizetype i = v.indexOf(u'^');
    return {i < 0 ? v : v.left(i), i < 0 ? QString() : v.mid(i + 1)};
}
}  // namespace

QString Puerto_Visor(const QString& serie) {
    const QString eleccion = visor(serie).first.trimmed();
    if (eleccion.isEmpty() || eleccion == kSinVisor)
        return QString();
    return eleccion.section(u' ', 0, 0);
}

int Caracteres_Visor(const QString& serie) {
    const auto [eleccion, ancho] = visor(serie);
    if (eleccion.trimmed() == kSinVisor || ancho.isNull())
        return 20;
    return entero(ancho);
}

QString Devuelve_Nombre_Empresa() {
    const QString ruta = rutaFichero(kConfImpTicket, series::serieDefecto());
    return existe(ruta) ? lineasDe(ruta).value(0) : QString();
}

QString Devuelve_Datos_Empresa() {
    const QString ruta = rutaFichero(kConfImpTicket, series::serieDefecto());
    if (!existe(ruta))
        return QString();
    const std::optional<AjustesTicket> a = AjustesTicket::lee(ruta);
    QString r;
    if (a && !a->datosEmpresa.isEmpty())
        for (const QString& l : a->datosEmpresa.split(kCrLf))
            r += l + kCrLf;
    return r;
}

QString Impresora_Tickets() {
    return Devuelve_Impresora(series::serieDefecto());
}

QString Devuelve_Puerto_Impresora() {
    const QString serie = series::serieDefecto();
    const AjustesTicket a = ajustesODefecto(serie);
    return a.Opcion == 1 ? QString() : a.Impresora.section(u' ', 0, 0);
}

bool Puerto_LPT1() {
    const QString serie = series::serieDefecto();
    return ajustesODefecto(serie).Opcion != 1;
}

}  // namespace confTicket

}  // namespace tickets
