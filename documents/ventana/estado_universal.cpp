// The document window's kept state.

#include "documents/ventana/estado_universal.h"

namespace documentos {

// Sets only the hand-over values; party, lines and number of the previous document remain until a
// display clears them.
void EstadoUniversal::preparaMenu(Tipo tipo, int ano) {
    ID_Actual = -1;
    Ano_Actual = ano;
    Corrector = signoMenus(tipo);
    Nombre_Form = codigo(tipo);
    documento.tipo = tipo;
    documento.Corrector = Corrector;
    documento.ano = ano;
}

// The whole party is reset and its telephones put back, whereas the repair fields are cleared
// singly so that others, such as Tecnico, survive.
void EstadoUniversal::Nuevo_Documento() {
    Documento& d = documento;
    const QString tfno = d.tercero.Tfno, tfno2 = d.tercero.Tfno2, movil = d.tercero.Movil;
    d.tercero = {};
    d.tercero.Tfno = tfno;
    d.tercero.Tfno2 = tfno2;
    d.tercero.Movil = movil;
    d.lineas.clear();
    DatosReparacion& r = d.reparacion;
    r.NSerie.clear();
    r.Tipo.clear();
    r.marca.clear();
    r.Modelo.clear();
    r.Descripcion.clear();
    r.Accesorios.clear();
    r.Estado.clear();
}

void EstadoUniversal::vaciaParaNuevo() {
    Nuevo_Documento();
    Documento& d = documento;
    // Starts from defaults and copies what stays, so a field not listed here is lost, the
    // telephones included.
    Documento nuevo;
    nuevo.tipo = d.tipo;
    nuevo.Corrector = d.Corrector;
    nuevo.serie = d.serie;
    nuevo.ano = d.ano;
    nuevo.porcIva = d.porcIva;
    nuevo.porcRecargo = d.porcRecargo;
    nuevo.porcRetencion = d.porcRetencion;
    nuevo.Desglose = d.Desglose;
    nuevo.reparacion.Tecnico = Basico::Usuario_Actual;
    d = nuevo;
    Cliente_Entrada.clear();
}

}  // namespace documentos
