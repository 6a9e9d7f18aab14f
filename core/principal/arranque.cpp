#include "core/principal/arranque.h"

#include "core/principal/MDIPrinc.h"
#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "core/datos/comprueba_bases.h"
#include "core/datos/copia_comprobada.h"
#include "core/principal/documentos_en_uso.h"
#include "core/basico/estado.h"
#include "core/principal/frmAcceso.h"
#include "core/principal/consejos.h"
#include "core/dialogos/frmLogo.h"
#include "core/basico/impuestos.h"
#include "core/datos/revision_bases.h"
#include "core/datos/rutas.h"
#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/db/diagnostico.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace arranque {

namespace {

void dejaCorrerEventos() {
    QCoreApplication::processEvents();
}

void abreInicio(const QString& clave) {
    aperturas::abre(clave);
    dejaCorrerEventos();
}

// A settings file's messages, said once as the start reads it.
void avisaInicio(const QString& aviso) {
    if (!aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
}

void anotaAviso(QString* aviso, const ficheros::LecturaAjustes& r) {
    if (aviso)
        *aviso = r.aviso();
}

int anchoPantalla() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla ? pantalla->geometry().width() : 0;
}

}  // namespace

Enganches& enganches() {
    static Enganches e;
    return e;
}

void inicia() {
    Basico::aseguraVentas();
    ui::ventana<frmAcceso>().Entrar();
}

const QStringList& menusClasicos() {
    static const QStringList m = {QStringLiteral("mnuVentas"),         QStringLiteral("mnuCompras"),
                                  QStringLiteral("mnuCajaBancos"),     QStringLiteral("mnuFichGen"),
                                  QStringLiteral("mnuListados"),       QStringLiteral("mnuConfiguraciones"),
                                  QStringLiteral("mnuUtilidades"),     QStringLiteral("mnuAyuda"),
                                  QStringLiteral("mnuSalir")};
    return m;
}

void Carga(MDIPrinc& principal) {
    // The front end, chosen once per run: the ribbon (built at the first
    // activation) stands in for the menus, the button bar and its output
    // panel; the classic design keeps the ribbon's container hidden.
    const int ancho = anchoPantalla();
    const bool moderno = enganches().disenoModerno && enganches().disenoModerno(ancho * 15);
    if (moderno) {
        for (const QString& m : menusClasicos())
            principal.fijaEntradaVisible(m, false);
        principal.fijaEntradaVisible(QStringLiteral("Picture1"), false);
        principal.fijaEntradaVisible(QStringLiteral("Picture2"), false);
        principal.fijaEntradaVisible(QStringLiteral("contMenus"), true);
    }
    // The login may have moved the data folder since aseguraVentas cleaned.
    Basico::borraProvisionalesAbandonados();
    Basico::Comprueba_Bases([] { return documentosEnUso::Devuelve_Inicio_Numeracion(); });
    Basico::Lee_Impuestos_Serie();
    QString avisoConfGen;
    Lee_ConfGen(&avisoConfGen);
    avisaInicio(avisoConfGen);
    // Read once a run, now the login has made the data folder current:
    // every ticket settings path asks it.
    QString avisoLocal;
    Basico::leeAbreEnLocal(&avisoLocal);
    avisaInicio(avisoLocal);
    if (ancho > 0 && resolucionInsuficiente(ancho)) {
        ui::dialogos().pitido();
        ui::dialogos().mensaje(kResolucion, ui::Icono::Aviso);
    }
    if (enganches().estableceMonedas)
        enganches().estableceMonedas();
    // While orvi.ini exists its names and rates win over the series row. A
    // rate it holds that is not taken is said here, once a start.
    QString avisoImpuestos;
    Basico::Lee_Impuestos_Fichero(false, &avisoImpuestos);
    avisaInicio(avisoImpuestos);
    documentosEnUso::Inicializa_Acceso_A_Documentos();
    principal.Rellena_Impresoras();
    dejaCorrerEventos();
}

void Primera_Activacion(MDIPrinc& principal) {
    if (enganches().construyeCinta)
        enganches().construyeCinta(principal);
    Configuracion_Inicial(principal);
    abreInicio(kAbreAsistente);
    abreInicio(kAbreMinimos);
    abreInicio(kAbreRevisiones);
    QString aviso;
    if (const QString fondo = rutaFondo(&aviso); !fondo.isEmpty() && enganches().muestraFondo)
        enganches().muestraFondo(fondo);
    avisaInicio(aviso);
    abreInicio(kAbreAgenda);
    // The tip window says confcon.txt's messages itself when it opens.
    if (muestraConsejo(&aviso))
        aperturas::abre(kAbreConsejo);
    else
        avisaInicio(aviso);
    // Not before the first window: from the event loop, once it is shown.
    if (enganches().enReposo)
        QTimer::singleShot(0, QCoreApplication::instance(), enganches().enReposo);
}

bool Pide_Salida(MDIPrinc& principal) {
    if (!ui::dialogos().pregunta(kPreguntaSalir, principal.windowTitle(), ui::Icono::Pregunta))
        return false;
    dejaCorrerEventos();
    return true;
}

void Descarga(MDIPrinc&) {
    // The working windows are closed by now.
    QString error;
    if (!Copia_Cierre(&error))
        ui::dialogos().mensaje(kCopiaCierreFallida.arg(error, copiaConservada()), ui::Icono::Error);
    terminaPrograma();
}

void fijaCiclo() {
    MDIPrinc::Ciclo ciclo;
    ciclo.carga = &Carga;
    ciclo.primeraActivacion = &Primera_Activacion;
    ciclo.pideSalida = &Pide_Salida;
    ciclo.descarga = &Descarga;
    MDIPrinc::fijaCiclo(std::move(ciclo));
}

void Muestra_Principal() {
    MDIPrinc& p = principal();
    p.Carga();
    p.showMaximized();
    p.raise();
    p.activateWindow();
}

namespace {

// Only its existence counts; its one line is "0".
const ficheros::DeclaracionAjustes& declaracionMarcaPrimerArranque() {
    static const ficheros::DeclaracionAjustes d{
        kMarcaPrimerArranque,
        {{QStringLiteral("Marca"), ficheros::TipoAjuste::Texto, QStringLiteral("0")}},
    };
    return d;
}

}  // namespace

bool Marca_Primer_Arranque() {
    const ficheros::DeclaracionAjustes& d = declaracionMarcaPrimerArranque();
    return !ficheros::grabaAjustes(d, ficheros::valoresPorDefecto(d), Basico::Ruta_Fichero(kMarcaPrimerArranque));
}

bool Configuracion_Inicial(MDIPrinc& principal) {
    // A folder without any taxes is set up again, whatever its mark says.
    if (Basico::existeEnDatos(kMarcaPrimerArranque) && !Basico::faltanImpuestos())
        return false;
    ui::dialogos().mensaje(kPrimerArranque1, ui::Icono::Informacion);
    // Marked before the dialogs: breaking them off does not repeat this.
    Marca_Primer_Arranque();
    principal.Configura_Monedas();
    principal.Configura_Impuestos();
    ui::dialogos().mensaje(kPrimerArranque2, ui::Icono::Informacion);
    return true;
}

namespace {

QString campoConfGen(int i) {
    return QStringLiteral("Valor %1").arg(i);
}

// Five bytes, item by item. No defaults: an item missing, bad or out of
// range leaves its value as it was.
const ficheros::DeclaracionAjustes& declaracionConfGen() {
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kConfGen, {}};
        for (int i = 1; i <= 5; ++i)
            r.lineas.append({campoConfGen(i), ficheros::TipoAjuste::Entero, QVariant(), 0, 255});
        r.porElementos = true;
        return r;
    }();
    return d;
}

}  // namespace

void Lee_ConfGen(QString* aviso) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionConfGen(), Basico::Ruta_Fichero(kConfGen));
    for (int i = 1; i <= 5; ++i)
        if (r.valores.tiene(campoConfGen(i)))
            Basico::Valores_ConfGen[i] = quint8(r.valores.entero(campoConfGen(i)));
    anotaAviso(aviso, r);
}

bool resolucionInsuficiente(int anchoPixeles) {
    return anchoPixeles < 800;
}

QString rutaFondo(QString* aviso) {
    const ficheros::DeclaracionAjustes& d = frmLogo::declaracion();
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(d, Basico::Ruta_Fichero(d.fichero));
    anotaAviso(aviso, r);
    const QString ruta = r.valores.texto(d.lineas.constFirst().campo);
    if (ruta.isEmpty())
        return {};
    // A bare name lies in the data folder; a full path stays as it is.
    const QString completa = Basico::Ruta_Fichero(ruta);
    const QString real = ficheros::buscaNombre(completa);
    return QFileInfo(real).isFile() ? real : QString();
}

bool muestraConsejo(QString* aviso) {
    ficheros::LecturaAjustes r;
    const bool mostrar = consejos::Lee_Estado(&r).mostrar;
    anotaAviso(aviso, r);
    return mostrar;
}

bool Copia_Cierre(QString* error) {
    // Keys another tool left stale during the session are mended first, so
    // the next start, finding the file as this copy leaves it, can trust
    // them. A file that cannot be mended now is not recorded as checked:
    // the next start reads every page and every key again.
    bool clavesAlDia = false;
    {
        db::Base ventas = Basico::abreBase(QStringLiteral("Ventas.mdb"));
        clavesAlDia = ventas.estaAbierta() && db::renuevaClavesVacias(ventas);
    }
    const QString antes = Basico::huellaVentas();
    const QString copia = Basico::Ruta_Fichero(kCopiaCierre);
    // The record of the last end says only that no write through the file
    // system touched either file since; damage below it (a failing disk, a
    // card whose times can be set back) keeps that. So the copy this close
    // leaves has its own bytes checked now: the kept one while the record
    // says it is still Ventas.mdb, else the fresh one before it replaces it.
    const bool guardada = Basico::copiaIgualQueVentas(antes, copia) &&
                          db::diagnostica(ficheros::buscaNombre(copia), true).sana();
    if (!guardada &&
        !Basico::copiaBaseComprobada(Basico::Ruta_Fichero(QStringLiteral("Ventas.mdb")), copia, error))
        return false;
    if (clavesAlDia)
        (void)Basico::anotaVentasComprobada(antes, copia);  // without the record the next start checks it all
    return true;
}

QString copiaConservada() {
    const QString ruta = ficheros::buscaNombre(Basico::Ruta_Fichero(kCopiaCierre));
    const QFileInfo info(ruta);
    if (!info.isFile())
        return kSinCopiaAnterior.arg(kCopiaCierre);
    const QString cuando = info.lastModified().toString(QStringLiteral("dd/MM/yyyy 'a las' HH:mm"));
    const db::Diagnostico d = db::diagnostica(ruta, true);
    if (d.sana())
        return kCopiaAnteriorSana.arg(kCopiaCierre, cuando);
    if (d.danada())
        return kCopiaAnteriorDanada.arg(kCopiaCierre, cuando, d.detalle);
    return kCopiaAnteriorSinComprobar.arg(kCopiaCierre, cuando, d.detalle);
}

namespace {
bool g_terminadoAntesDelBucle = false;
}  // namespace

void terminaPrograma() {
    if (enganches().termina)
        enganches().termina();
    else if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else  // the start ends before main() has entered the event loop
        g_terminadoAntesDelBucle = true;
}

bool terminadoAntesDelBucle() {
    return g_terminadoAntesDelBucle;
}

}  // namespace arranque
