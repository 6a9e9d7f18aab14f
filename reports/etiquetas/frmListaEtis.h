#pragma once
// "Listado de etiquetas": the label configurations of lstEti.txt behind
// "<Nueva configuración>", where they are added (a name asked, the next
// number, the sheet file copied from confet1.dll), deleted (after the
// question, with their files) and opened in the designer. Modal. An open
// label window reloads its configuration list after every change.

#include "platform/ui/teclas.h"
#include "reports/etiquetas/lista_etiquetas.h"

#include <QDialog>
#include <QVariant>

class QListWidget;

class frmListaEtis : public QDialog, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmListaEtis(QWidget* padre = nullptr);

    // Fills the list and shows the window modally.
    static void Entrar();

    void Carga_Lista();
    // Asks the name and adds the configuration: its list index, or -1.
    int Nueva_Configuracion();
    void Abre_Configuracion();
    // The delete button: the question, then Borra_Ficheros.
    void borraSeleccionada();
    void Borra_Ficheros(int k);

    const QList<listaEtiquetas::Entrada>& entradas() const { return m_entradas; }
    int Mayor_Numero() const { return m_mayor; }
    QListWidget* lista() const { return m_lstLista; }
    QVariant respuesta() const { return {}; }

    void teclaAceptar() override { Abre_Configuracion(); }
    bool enterPasaDeCampo(QWidget*) const override { return false; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<listaEtiquetas::Entrada> m_entradas;
    int m_mayor = 0;
    QListWidget* m_lstLista = nullptr;
};
