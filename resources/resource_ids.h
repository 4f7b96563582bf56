/* String-table ids, shared by the resource script and the code. */
#ifndef BV_RESOURCE_IDS_H
#define BV_RESOURCE_IDS_H

#define IDS_TITLE           1
#define IDS_DESCRIPTION     2
#define IDS_CATEGORY_BASE 100 /* + category number, 1 to 12 */
#define IDS_NAME_BASE    1000 /* + action id, 1 to 83 */
#define IDS_HINT_BASE    2000 /* + action id, 1 to 83 */

#endif
